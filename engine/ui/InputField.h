#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/util/Event.h"

#include <string>

namespace engine {

class Text;

// A one-line text field. A tap selects it and typing goes into it (the input's typed text:
// '\b' deletes the last character, '\n' ends the edit); a press anywhere else ends the edit.
// Its text shows on `textComponent`, and `placeholder` shows while it is empty.
class InputField : public Selectable, public IPointerClickHandler {
 public:
  enum class ContentType { Standard, IntegerNumber, DecimalNumber };

  InputField() = default;
  // A copy starts with no listeners.
  InputField(const InputField& other);

  static void Register(ComponentRegistry& registry);

  Ref<Text> textComponent;
  Ref<Graphic> placeholder;
  ContentType contentType = ContentType::Standard;
  int characterLimit = 0;  // 0: none
  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;

  const std::string& text() const { return text_; }
  // Keeps only what the content type accepts, up to the limit.
  void SetText(std::string text);

  bool isFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnPointerClick(PointerEvent& event) override;

 private:
  // `text` with the code point appended, when the field accepts it there.
  bool Accepts(const std::u32string& text, char32_t c) const;
  void Change(std::string text);
  void Display();

  std::string text_;
  bool focused_ = false;
};

}  // namespace engine
