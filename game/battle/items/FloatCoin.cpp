/*
 * Moves a currency icon in two chained tweens, a short burst and then a flight to the target, and
 * frees it on arrival. SetInit marks the icon as in use, and Clean ends the flight and parks it.
 */
#include "game/battle/items/FloatCoin.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"

#include <cmath>
#include <numbers>

namespace drovelGame {

void FloatCoin::SetInit() { _isDirty = false; }

void FloatCoin::Moving(engine::Vec2 pos, float angle, float distance, engine::Vec2 target, float preMoveCircleRadius,
                       float preMoveDuration) {
  (void)pos;
  (void)angle;
  (void)distance;
  (void)target;
  (void)preMoveCircleRadius;
  (void)preMoveDuration;
}

void FloatCoin::FlyTo(engine::Vec2 pos, float angle, engine::Vec2 target, float preMoveCircleRadius,
                      float preMoveDuration) {
  // Local moves: the layer under the icons may shake, and its origin is the screen's.
  engine::Transform& tran = transform();
  tran.SetLocalPosition({pos.x, pos.y, 0});
  const float radians = angle * std::numbers::pi_v<float> / 180.0f;
  // Angle 0 goes straight up and 90 to the left: from (0, 0) with radius 2, 90 degrees ends at
  // (-2, 0).
  const engine::Vec3 burst{pos.x - std::sin(radians) * preMoveCircleRadius,
                           pos.y + std::cos(radians) * preMoveCircleRadius, 0};
  engine::TweenManager& tweens = world().tweens();
  tweens.LocalMove(tran, burst, preMoveDuration).SetEase(engine::Ease::OutQuad).OnComplete([this, target] {
    engine::Transform& here = transform();
    const engine::Vec3 from = here.localPosition();
    const float dx = target.x - from.x;
    const float dy = target.y - from.y;
    // Time follows from distance, so speed stays constant: 5 units take 0.5 seconds.
    const float seconds = std::sqrt(dx * dx + dy * dy) / kFlySpeed;
    // Clean is virtual, so a kind's own landing work runs here.
    world().tweens().LocalMove(here, {target.x, target.y, 0}, seconds).OnComplete([this] { Clean(); });
  });
}

void FloatCoin::Clean() {
  // Must come before parking, or a running tween would pull the icon back from its hiding place.
  world().tweens().Kill(&transform());
  GameItem::Clean();
}

}  // namespace drovelGame
