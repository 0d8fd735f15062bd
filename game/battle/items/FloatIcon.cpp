/*
 * Gives reward icons the shared burst-then-fly flight, adding no landing work, and caches their
 * renderers on Awake.
 */
#include "game/battle/items/FloatIcon.h"

namespace drovelGame {

void FloatIcon::Awake() { AwakeInit(); }

void FloatIcon::Moving(engine::Vec2 pos, float angle, float distance, engine::Vec2 target, float preMoveCircleRadius,
                       float preMoveDuration) {
  (void)distance;
  FlyTo(pos, angle, target, preMoveCircleRadius, preMoveDuration);
}

}  // namespace drovelGame
