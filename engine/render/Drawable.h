#pragma once

namespace engine {

// A component that the renderer draws as one item of the scene's draw order: sprite, particle,
// line and trail renderers, and canvases (each canvas draws its own widgets at its place in the
// order). The draw list (DrawList.h) sorts every drawn item by sorting order, lowest first (so
// drawn underneath); items of equal order keep their order in the hierarchy (depth first, parent
// before children, components in the order they were added).
class Drawable {
 public:
  virtual ~Drawable() = default;
  virtual int sortingOrder() const = 0;
  // Whether it draws this frame; the draw list asks only components on active objects.
  virtual bool IsDrawn() const = 0;
};

}  // namespace engine
