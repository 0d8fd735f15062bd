#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"

#include <functional>

namespace engine {
class ComponentRegistry;
struct PointerEvent;
}  // namespace engine

namespace drovelGame {

// Hands the pointer events of its widget to whoever set the matching action; an unset action
// ignores its event. A call without event data passes null.
class CustomEventHandler : public engine::Component,
                           public engine::IPointerDownHandler,
                           public engine::IPointerUpHandler,
                           public engine::IPointerClickHandler,
                           public engine::IPointerEnterHandler,
                           public engine::IPointerExitHandler,
                           public engine::IDragHandler {
 public:
  using Action = std::function<void(engine::PointerEvent*)>;

  CustomEventHandler() = default;
  // A copy starts with no actions: they belong to whoever set them.
  CustomEventHandler(const CustomEventHandler& other) : Component(other) {}

  static void Register(engine::ComponentRegistry& registry);

  Action ActionDrag;
  Action ActionPointerClick;
  Action ActionPointerDown;
  Action ActionPointerUp;
  Action ActionPointerEnter;
  Action ActionPointerExit;

  void OnDrag(engine::PointerEvent& event) override { Invoke(ActionDrag, event); }
  void OnPointerClick(engine::PointerEvent& event) override { Invoke(ActionPointerClick, event); }
  void OnPointerDown(engine::PointerEvent& event) override { Invoke(ActionPointerDown, event); }
  void OnPointerUp(engine::PointerEvent& event) override { Invoke(ActionPointerUp, event); }
  void OnPointerEnter(engine::PointerEvent& event) override { Invoke(ActionPointerEnter, event); }
  void OnPointerExit(engine::PointerEvent& event) override { Invoke(ActionPointerExit, event); }

 private:
  // A copy of the action runs, so that an action may replace itself.
  static void Invoke(const Action& action, engine::PointerEvent& event) {
    if (Action run = action) run(&event);
  }
};

}  // namespace drovelGame
