/*
 * Passes a pointer click on to the listeners, unless the button is inactive, disabled or not
 * interactable.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::Register(ComponentRegistry& registry) { RegisterSelectable<Button>(registry, "Button"); }

void Button::OnPointerClick(PointerEvent&) {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  onClick.Raise();
}

}  // namespace engine
