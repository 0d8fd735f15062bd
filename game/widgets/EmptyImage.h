#pragma once

#include "engine/ui/EmptyGraphic.h"

namespace drovelGame {

// A widget graphic that draws nothing but still takes touches over its rectangle.
class EmptyImage : public engine::EmptyGraphic {
 public:
  static void Register(engine::ComponentRegistry& registry) { RegisterGraphic<EmptyImage>(registry, "EmptyImage"); }
};

}  // namespace drovelGame
