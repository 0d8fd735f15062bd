#pragma once

#include "engine/core/Math.h"
#include "game/battle/items/GameItem.h"

namespace drovelGame {

// A currency icon that flies from where it appears to a counter on screen and is freed there.
class FloatCoin : public GameItem {
 public:
  // Marks the icon in use; the pool's callers call it right after Spawn.
  virtual void SetInit();
  // The flight: a burst of `preMoveCircleRadius` along `angle` (degrees, counter-clockwise from
  // straight up) over `preMoveDuration` seconds, then on to `target` at a fixed speed. Nothing here;
  // each icon kind flies its own way. `distance` is not used by any flight.
  virtual void Moving(engine::Vec2 pos, float angle, float distance, engine::Vec2 target, float preMoveCircleRadius,
                      float preMoveDuration);
  // Stops the flight where it is, then frees the icon.
  void Clean() override;

 protected:
  // The burst-then-fly flight every icon kind shares; Clean() when it lands.
  void FlyTo(engine::Vec2 pos, float angle, engine::Vec2 target, float preMoveCircleRadius, float preMoveDuration);
  // Units per second of the second leg.
  static constexpr float kFlySpeed = 10;
};

}  // namespace drovelGame
