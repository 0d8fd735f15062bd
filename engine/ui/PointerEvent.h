#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <vector>

namespace engine {

// A widget under a screen point.
struct RaycastResult {
  Ref<GameObject> gameObject;  // the widget hit; null when the point hit none
  Vec2 screenPosition;         // the screen point that was cast
  Vec3 worldPosition;          // the same point in the canvas's world space
  int sortingOrder = 0;        // of the widget's canvas
  int depth = 0;               // draw order within a raycast: higher draws later, on top
};

// The finger as the widgets see it, handed to every pointer handler.
struct PointerEvent {
  Vec2 position;                         // screen pixels, this frame
  Vec2 delta;                            // movement since the previous frame
  Vec2 pressPosition;                    // where the touch began
  RaycastResult currentRaycast;          // the topmost widget under `position` (its screen position always set)
  RaycastResult pressRaycast;            // the same at the press
  Ref<GameObject> pointerEnter;          // the widget the finger is over
  Ref<GameObject> pointerPress;          // the object that handled the press (and gets the release)
  Ref<GameObject> pointerDrag;           // the object that handles dragging for this touch
  std::vector<Ref<GameObject>> hovered;  // every object that was told the finger entered it
  bool dragging = false;
  bool eligibleForClick = false;
  // Dragging starts only once the finger moved the event system's threshold; a handler of the
  // potential drag may turn that off.
  bool useDragThreshold = true;
};

}  // namespace engine
