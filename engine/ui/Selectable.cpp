/*
 * Keeps the look of a widget in step with its pointer flags and whether it may be used. The
 * pointer handlers and SetInteractable record a flag and call RefreshState, which picks the state
 * from all of them. Show then stores that state and applies it to the target graphic.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"

namespace engine {

// The pointer flags and the state start afresh, so a copy of a pressed widget is not pressed.
Selectable::Selectable(const Selectable& other)
    : Component(other),
      IPointerDownHandler(other),
      IPointerUpHandler(other),
      IPointerEnterHandler(other),
      IPointerExitHandler(other),
      transition(other.transition),
      colors(other.colors),
      spriteState(other.spriteState),
      targetGraphic(other.targetGraphic),
      interactable_(other.interactable_) {}

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = gameObject().GetComponent<Graphic>();
}

void Selectable::SetInteractable(bool interactable) {
  if (interactable_ == interactable) return;
  interactable_ = interactable;
  RefreshState();
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::AllowsInteraction(gameObject()); }

void Selectable::RefreshState() {
  if (!IsActiveAndEnabled()) return;
  // Disabled wins over pressed. A finger that slides off shows Normal, and Pressed again when it
  // slides back, because pointerDown_ lasts until the pointer goes up.
  Show(!IsInteractable() ? State::Disabled : pointerDown_ && pointerInside_ ? State::Pressed : State::Normal);
}

void Selectable::OnDisable() {
  pointerDown_ = pointerInside_ = false;
  // Calls Show directly because RefreshState does nothing on a disabled component; OnEnable works
  // out the real state again.
  Show(State::Normal);
}

void Selectable::Show(State state) {
  state_ = state;
  Graphic* graphic = targetGraphic.Get();
  if (!graphic) return;
  switch (transition) {
    case Transition::ColorTint: {
      const Color c = state == State::Pressed    ? colors.pressedColor
                      : state == State::Disabled ? colors.disabledColor
                                                 : colors.normalColor;
      const float m = colors.colorMultiplier;
      graphic->SetTint({c.r * m, c.g * m, c.b * m, c.a * m});
      break;
    }
    case Transition::SpriteSwap:
      // A graphic that is not an Image has no sprite to swap and is left as it is.
      if (auto* image = dynamic_cast<Image*>(graphic)) {
        image->SetOverrideSprite(state == State::Pressed    ? spriteState.pressedSprite
                                 : state == State::Disabled ? spriteState.disabledSprite
                                                            : nullptr);
      }
      break;
    case Transition::None:
      break;
  }
}

void Selectable::OnPointerDown(PointerEvent&) {
  if (IsInteractable()) world().ui().events().SetSelected(&gameObject());
  // Recorded even when not interactable, so a widget enabled under a held finger shows Pressed at
  // once.
  pointerDown_ = true;
  RefreshState();
}

void Selectable::OnPointerUp(PointerEvent&) {
  pointerDown_ = false;
  RefreshState();
}

void Selectable::OnPointerEnter(PointerEvent&) {
  pointerInside_ = true;
  RefreshState();
}

void Selectable::OnPointerExit(PointerEvent&) {
  pointerInside_ = false;
  RefreshState();
}

}  // namespace engine
