#pragma once

#include "game/battle/items/FloatCoin.h"

namespace engine {
class ComponentRegistry;
}

namespace drovelGame {

// A flying diamond of a reward fly-in: pure animation, it lands silently.
class FloatDiamond : public FloatCoin {
 public:
  static void Register(engine::ComponentRegistry& registry);

  void Moving(engine::Vec2 pos, float angle, float distance, engine::Vec2 target, float preMoveCircleRadius,
              float preMoveDuration) override;

  void Awake() override;
};

}  // namespace drovelGame
