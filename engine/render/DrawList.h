#pragma once

#include "engine/render/Drawable.h"

#include <vector>

namespace engine {

class Component;
class World;

struct DrawItem {
  Component* component = nullptr;  // the drawable as a component, for its transform and kind
  const Drawable* drawable = nullptr;
  int sortingOrder = 0;
};

// Everything the world draws this frame, back to front. A backend draws the items in this order;
// a canvas item stands for the canvas with all of its widgets.
class DrawList {
 public:
  static std::vector<DrawItem> Collect(const World& world);
};

}  // namespace engine
