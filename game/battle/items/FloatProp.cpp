#include "game/battle/items/FloatProp.h"

#include "engine/core/ComponentRegistry.h"

namespace drovelGame {

void FloatProp::Register(engine::ComponentRegistry& registry) { registry.Register<FloatProp>("FloatProp"); }

void FloatProp::Awake() { AwakeInit(); }

void FloatProp::Moving(engine::Vec2 pos, float angle, float distance, engine::Vec2 target, float preMoveCircleRadius,
                       float preMoveDuration) {
  (void)distance;
  FlyTo(pos, angle, target, preMoveCircleRadius, preMoveDuration);
}

}  // namespace drovelGame
