#pragma once

#include "game/battle/items/FloatIcon.h"

namespace engine {
class ComponentRegistry;
}

namespace drovelGame {

// A flying diamond of a reward fly-in.
class FloatDiamond : public FloatIcon {
 public:
  static void Register(engine::ComponentRegistry& registry);
};

}  // namespace drovelGame
