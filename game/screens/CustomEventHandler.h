/*
 * Turns six pointer-handler interfaces into assignable callbacks, so a screen can react to a
 * widget's events without a component class of its own. Each override hands its own slot and the
 * event to one shared helper.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"

#include <functional>

namespace engine {
class ComponentRegistry;
}

namespace drovelGame {

// Forwards the pointer events of its widget to whichever callbacks a screen set; an unset
// callback ignores its event.
class CustomEventHandler : public engine::Component,
                           public engine::IDragHandler,
                           public engine::IPointerClickHandler,
                           public engine::IPointerDownHandler,
                           public engine::IPointerUpHandler,
                           public engine::IPointerEnterHandler,
                           public engine::IPointerExitHandler {
 public:
  using Action = std::function<void(engine::PointerEvent&)>;

  static void Register(engine::ComponentRegistry& registry);

  // A slot holds a single callback: assigning replaces the previous one and nullptr detaches it. A
  // callback that captures a screen object has to be cleared before that object goes, as
  // ConversionViewMediation does in Unwire.
  Action ActionDrag;
  Action ActionPointerClick;
  Action ActionPointerDown;
  Action ActionPointerUp;
  Action ActionPointerEnter;
  Action ActionPointerExit;

  void OnDrag(engine::PointerEvent& event) override { Raise(ActionDrag, event); }
  void OnPointerClick(engine::PointerEvent& event) override { Raise(ActionPointerClick, event); }
  void OnPointerDown(engine::PointerEvent& event) override { Raise(ActionPointerDown, event); }
  void OnPointerUp(engine::PointerEvent& event) override { Raise(ActionPointerUp, event); }
  void OnPointerEnter(engine::PointerEvent& event) override { Raise(ActionPointerEnter, event); }
  void OnPointerExit(engine::PointerEvent& event) override { Raise(ActionPointerExit, event); }

 private:
  // The test is needed because calling an empty std::function throws std::bad_function_call.
  static void Raise(const Action& action, engine::PointerEvent& event) {
    if (action) action(event);
  }
};

}  // namespace drovelGame
