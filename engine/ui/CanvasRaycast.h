#pragma once

#include "engine/core/Math.h"
#include "engine/ui/PointerEvent.h"

#include <vector>

namespace engine {

class Canvas;

// Finds the widgets under a screen point in one walk over each root canvas's tree, carrying the
// point down into every node's local space. A widget is hit when it is an enabled graphic that
// is a raycast target, its rectangle contains the point, its canvas has a raycaster, no canvas
// group above it turns raycasts off and no mask above it clips the point away (a canvas that
// overrides sorting starts afresh, as groups and masks above it are not its own). Objects scaled
// to nothing are skipped with everything below them.
class CanvasRaycast {
 public:
  // `roots` in hierarchy order; `results` gets the hits topmost first: higher sorting order,
  // then later in drawing order.
  static void Run(const std::vector<Canvas*>& roots, Vec2 screenPoint, std::vector<RaycastResult>& results);
};

}  // namespace engine
