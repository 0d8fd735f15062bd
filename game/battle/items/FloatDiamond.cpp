#include "game/battle/items/FloatDiamond.h"

#include "engine/core/ComponentRegistry.h"

namespace drovelGame {

void FloatDiamond::Register(engine::ComponentRegistry& registry) { registry.Register<FloatDiamond>("FloatDiamond"); }

void FloatDiamond::Awake() { AwakeInit(); }

void FloatDiamond::Moving(engine::Vec2 pos, float angle, float distance, engine::Vec2 target, float preMoveCircleRadius,
                          float preMoveDuration) {
  (void)distance;
  FlyTo(pos, angle, target, preMoveCircleRadius, preMoveDuration);
}

}  // namespace drovelGame
