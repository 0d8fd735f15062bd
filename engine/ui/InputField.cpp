/*
 * Runs a text edit from tap to end. A click focuses the field and makes it the event system's
 * selected object; each Update then applies the frame's typed characters to a copy of the text and
 * commits it through Change, which refreshes the display and tells the listeners. Losing the
 * selection, a typed line break or being disabled ends the edit.
 */
#include "engine/ui/InputField.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Utf8.h"

namespace engine {

// Focus is not copied, so a copy made during an edit starts unfocused.
InputField::InputField(const InputField& other)
    : Selectable(other),
      IPointerClickHandler(other),
      textComponent(other.textComponent),
      placeholder(other.placeholder),
      contentType(other.contentType),
      characterLimit(other.characterLimit),
      text_(other.text_) {}

void InputField::Register(ComponentRegistry& registry) {
  RegisterSelectable<InputField>(registry, "InputField")
      .Field("textComponent", &InputField::textComponent)
      .Field("placeholder", &InputField::placeholder)
      .Field("contentType", &InputField::contentType)
      .Field("characterLimit", &InputField::characterLimit)
      .Setter("text", SetterOf(&InputField::SetText));
}

bool InputField::Accepts(const std::u32string& text, char32_t c) const {
  if (c < 0x20 || c == 0x7F) return false;
  if (characterLimit > 0 && text.size() >= static_cast<size_t>(characterLimit)) return false;
  if (contentType == ContentType::Standard) return true;
  if (c >= '0' && c <= '9') return true;
  // A minus counts only as the first character, so "1-2" is kept as "12".
  if (c == '-') return text.empty();
  return contentType == ContentType::DecimalNumber && c == '.' && text.find(U'.') == std::u32string::npos;
}

void InputField::SetText(std::string text) {
  std::u32string kept;
  for (char32_t c : utf8::Decode(text)) {
    // Each character is judged against what was kept so far: as a DecimalNumber, "-1.2.3" becomes
    // "-1.23".
    if (Accepts(kept, c)) kept += c;
  }
  Change(utf8::Encode({kept.begin(), kept.end()}));
}

void InputField::Change(std::string text) {
  // Unchanged text raises nothing, so a listener that sets the same text again does not loop.
  if (text == text_) return;
  text_ = std::move(text);
  Display();
  onValueChanged.Raise(text_);
}

void InputField::Display() {
  if (Text* shown = textComponent.Get()) shown->SetText(text_);
  if (Graphic* hint = placeholder.Get()) hint->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  focused_ = true;
  world().ui().events().SetSelected(&gameObject());
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before the listeners run, so a listener that deactivates the field again returns at
  // the check above and onEndEdit is raised once.
  focused_ = false;
  if (world().ui().events().selected() == &gameObject()) world().ui().events().SetSelected(nullptr);
  onEndEdit.Raise(text_);
}

void InputField::OnEnable() {
  Selectable::OnEnable();
  Display();
}

void InputField::OnDisable() {
  DeactivateInputField();
  Selectable::OnDisable();
}

void InputField::OnPointerClick(PointerEvent&) { ActivateInputField(); }

void InputField::Update() {
  if (!focused_) return;
  if (world().ui().events().selected() != &gameObject() || !IsInteractable()) {
    DeactivateInputField();
    return;
  }
  const std::string& typed = world().input().typedText();
  if (typed.empty()) return;
  const std::vector<char32_t> current = utf8::Decode(text_);
  // Editing by code point lets a backspace remove a whole one, not just its last UTF-8 byte.
  std::u32string edited(current.begin(), current.end());
  for (char32_t c : utf8::Decode(typed)) {
    if (c == '\b') {
      if (!edited.empty()) edited.pop_back();
    } else if (c == '\n' || c == '\r') {
      // Committed first so that onEndEdit carries the final text; characters after the line break
      // are dropped.
      Change(utf8::Encode({edited.begin(), edited.end()}));
      DeactivateInputField();
      return;
    } else if (Accepts(edited, c)) {
      edited += c;
    }
  }
  Change(utf8::Encode({edited.begin(), edited.end()}));
}

}  // namespace engine
