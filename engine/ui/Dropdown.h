#pragma once

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Selectable.h"
#include "engine/util/Event.h"

#include <string>
#include <vector>

namespace engine {

class GameObject;
class Image;
class Text;

// A drop-down list of options. A tap opens the list below the widget, one row per option, over
// everything else (its own canvas sorts above all the game's layers); a tap on a row chooses
// it, a tap anywhere else closes the list. The chosen option shows on the caption.
class Dropdown : public Selectable, public IPointerClickHandler {
 public:
  struct OptionData {
    std::string text;
    SpritePtr image;
  };
  // The open list's canvases sort above every layer of the game.
  static constexpr int kListSortingOrder = 30000;

  Dropdown() = default;
  // A copy starts with no listeners and closed.
  Dropdown(const Dropdown& other);

  static void Register(ComponentRegistry& registry);

  Ref<Text> captionText;
  Ref<Image> captionImage;
  float itemHeight = 0;  // the rows' height; the widget's own when 0
  Event<int> onValueChanged;

  const std::vector<OptionData>& options() const { return options_; }
  void AddOptions(const std::vector<std::string>& texts);
  void AddOptions(const std::vector<OptionData>& options);
  // Also chooses the first option again.
  void ClearOptions();

  int value() const { return value_; }
  // Clamped to the options; listeners hear a change. Nothing happens without options.
  void SetValue(int value);
  void SetValueWithoutNotify(int value);
  void RefreshShownValue();

  bool IsExpanded() const { return list_.IsAlive(); }
  void Show();
  void Hide();

  void OnDisable() override;
  void OnPointerClick(PointerEvent& event) override;

 private:
  GameObject* BuildBlocker(GameObject& canvasObject);
  GameObject* BuildList(float rowHeight);
  void Choose(int index);

  std::vector<OptionData> options_;
  int value_ = 0;
  Ref<GameObject> list_;
  Ref<GameObject> blocker_;
};

}  // namespace engine
