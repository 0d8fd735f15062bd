#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

// Base of the widgets a player uses (button, input field, drop-down). It may be turned off
// (`interactable`, or a canvas group above it), and shows its state on a target graphic by a
// colour tint or a sprite swap: normal, pressed (while the finger that pressed it is over it)
// and disabled. A selectable that is not interactable still takes the touches that land on it,
// so nothing beneath it gets them.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
 public:
  enum class Transition { None, ColorTint, SpriteSwap };
  enum class State { Normal, Pressed, Disabled };

  struct ColorBlock {
    Color normalColor = Color::White();
    Color pressedColor{0.784f, 0.784f, 0.784f, 1};
    Color disabledColor{0.784f, 0.784f, 0.784f, 0.5f};
    float colorMultiplier = 1;
  };
  // Sprites shown on the target image in each state; the image's own sprite when null.
  struct SpriteState {
    SpritePtr pressedSprite;
    SpritePtr disabledSprite;
  };

  Selectable() = default;
  Selectable(const Selectable& other);

  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  // Interactable itself and allowed by every canvas group above it.
  bool IsInteractable() const;

  Transition transition = Transition::ColorTint;
  ColorBlock colors;
  SpriteState spriteState;
  // The graphic that shows the state (the object's own graphic when left unset).
  Ref<Graphic> targetGraphic;

  State state() const { return state_; }
  // Re-evaluates the state and shows it (canvas groups call it when they change).
  void RefreshState();

  void Awake() override;
  void OnEnable() override { RefreshState(); }
  void OnDisable() override;

  void OnPointerDown(PointerEvent& event) override;
  void OnPointerUp(PointerEvent& event) override;
  void OnPointerEnter(PointerEvent& event) override;
  void OnPointerExit(PointerEvent& event) override;

 protected:
  template <typename T>
  static ComponentRegistry::Builder<T> RegisterSelectable(ComponentRegistry& registry, const std::string& name) {
    auto builder = registry.Register<T>(name);
    builder.Setter("interactable", SetterOf<T, bool>(&Selectable::SetInteractable))
        .Field("transition", static_cast<Transition T::*>(&Selectable::transition))
        .Field("targetGraphic", static_cast<Ref<Graphic> T::*>(&Selectable::targetGraphic))
        .Setter("normalColor", [](T& s, const nlohmann::json& v) { return ReadColor(v, s.colors.normalColor); })
        .Setter("pressedColor", [](T& s, const nlohmann::json& v) { return ReadColor(v, s.colors.pressedColor); })
        .Setter("disabledColor", [](T& s, const nlohmann::json& v) { return ReadColor(v, s.colors.disabledColor); })
        .Setter("pressedSprite",
                [](T& s, const nlohmann::json& v) { return ReadSprite(v, s.spriteState.pressedSprite); })
        .Setter("disabledSprite",
                [](T& s, const nlohmann::json& v) { return ReadSprite(v, s.spriteState.disabledSprite); });
    return builder;
  }

 private:
  void Show(State state);

  bool interactable_ = true;
  bool pointerDown_ = false;
  bool pointerInside_ = false;
  State state_ = State::Normal;
};

}  // namespace engine
