#pragma once

#include "game/battle/items/FloatIcon.h"

namespace engine {
class ComponentRegistry;
}

namespace drovelGame {

// A flying booster icon of a reward fly-in.
class FloatProp : public FloatIcon {
 public:
  static void Register(engine::ComponentRegistry& registry);
};

}  // namespace drovelGame
