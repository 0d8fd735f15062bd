/*
 * Moves a ball along a fixed launch angle and ends it by a burst, a hit or leaving the field.
 * SetProperty must run before SetMoveSpeed, which multiplies the stored speed into the velocity.
 */
#include "game/battle/bullets/FireBallBullet.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "game/battle/EffectManager.h"

namespace drovelGame {

namespace {

constexpr float kGrowSeconds = 0.2f;

}  // namespace

void FireBallBullet::Register(engine::ComponentRegistry& registry) {
  registry.Register<FireBallBullet>("FireBallBullet")
      .Field("bulletType", &FireBallBullet::type)
      .Field("sprRenderer", &FireBallBullet::sprRenderer);
}

void FireBallBullet::Awake() {
  AwakeInit();
  _wideHalf = SpriteWidth(sprRenderer.Get()) / 2;
  // Half a sprite above the field's top, so the ball is fully out before it ends there.
  _topPos = _wideHalf + kFieldHalfHeight;
}

void FireBallBullet::SetProperty(float atk, float speed) {
  if (atk == _atk) return;
  _atk = atk;
  _speed = speed;
}

void FireBallBullet::SetMoveSpeed(float angle) {
  transform().SetLocalRotation(angle);
  _curMoveSpeed = UpTurnedBy(angle) * _speed;
}

void FireBallBullet::ScaleTween() {
  // The growth starts from _scaleTo (0.5) and ends at _scaleFrom (1.2).
  transform().SetLocalScale(_scaleTo);
  world().tweens().Scale(transform(), _scaleFrom, kGrowSeconds);
}

void FireBallBullet::Update() {
  if (isDirty) return;
  const engine::Vec3 step = _curMoveSpeed * DeltaTime();
  transform().Translate(step);
  // Counts the climb, not the path: at 60 degrees off vertical the ball travels 14 units before it
  // bursts at 7.
  _moveDistance += step.y;
  if (_moveDistance >= kBurstClimb) {
    if (IEffectAction* burst = EffectManager::Instance().GetEffAction(kBurstEffect)) {
      // The burst takes its place from the ball, so it is spawned before Clean.
      burst->Spawn(transform().localPosition());
    }
    Clean();
    return;
  }
  const engine::Vec3 at = transform().position();
  if (at.y >= _topPos || at.x < -kFieldHalfWidth || at.x > kFieldHalfWidth) Clean();
}

void FireBallBullet::OnTriggerLogic(float ballValue) {
  (void)ballValue;
  Clean();
}

void FireBallBullet::Clean() {
  // A ball that ends within its first 0.2 s is still growing, and that tween must not go on
  // scaling it.
  world().tweens().Kill(transform());
  _moveDistance = 0;
  Bullet::Clean();
}

}  // namespace drovelGame
