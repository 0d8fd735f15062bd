#pragma once

#include "game/battle/items/FloatCoin.h"

namespace drovelGame {

// A flying icon of a reward fly-in that is pure animation: it lands silently. The diamonds and the
// booster icons are its two kinds, one component name each for their templates.
class FloatIcon : public FloatCoin {
 public:
  void Moving(engine::Vec2 pos, float angle, float distance, engine::Vec2 target, float preMoveCircleRadius,
              float preMoveDuration) override;

  void Awake() override;
};

}  // namespace drovelGame
