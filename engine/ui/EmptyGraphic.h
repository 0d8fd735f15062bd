#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

// A widget that draws nothing but takes touches over its rectangle (an invisible touch area).
class EmptyGraphic : public Graphic {
 public:
  static void Register(ComponentRegistry& registry) { RegisterGraphic<EmptyGraphic>(registry, "EmptyGraphic"); }
};

}  // namespace engine
