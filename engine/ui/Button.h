#pragma once

#include "engine/ui/Selectable.h"
#include "engine/util/Event.h"

namespace engine {

// A selectable that calls its click listeners when tapped, while it is interactable.
class Button : public Selectable, public IPointerClickHandler {
 public:
  Button() = default;
  // A copy starts with no listeners: they belong to whoever added them.
  Button(const Button& other) : Selectable(other), IPointerClickHandler(other) {}

  static void Register(ComponentRegistry& registry);

  Event<> onClick;

  void OnPointerClick(PointerEvent& event) override;
};

}  // namespace engine
