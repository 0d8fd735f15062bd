/*
 * Flies a bullet upward until it reaches half the view's height, then steers it to its muzzle and
 * cleans it within catch distance. SetProperty starts each throw: it resets the outward leg,
 * stores the muzzle and starts the endless spin that Clean has to stop.
 */
#include "game/battle/bullets/BoomerangBullet.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "game/core/UIViewManager.h"

namespace drovelGame {

namespace {

constexpr float kSpinDegrees = 200;
// 200 degrees every 0.1 s makes 2000 degrees a second, about five and a half turns.
constexpr float kSpinSeconds = 0.1f;

}  // namespace

void BoomerangBullet::Register(engine::ComponentRegistry& registry) {
  registry.Register<BoomerangBullet>("BoomerangBullet")
      .Field("bulletType", &BoomerangBullet::type)
      .Field("sprRenderer", &BoomerangBullet::sprRenderer);
}

void BoomerangBullet::Awake() {
  AwakeInit();
  _isBack = false;
  _borderTop = UIViewManager::Instance().originalHeightHalf();
}

void BoomerangBullet::SetProperty(float atk, float scale, float speed, engine::Transform* tranShoot) {
  if (atk != _atk) {
    _atk = atk;
    _speed = speed;
    transform().SetLocalScale({scale, scale, scale});
  }
  // Set on every throw, even when the attack is unchanged, because a finished flight leaves
  // _isBack true.
  _curMoveSpeed = {0, _speed, 0};
  _isBack = false;
  _player = tranShoot ? &tranShoot->gameObject() : nullptr;
  if (sprRenderer) {
    world()
        .tweens()
        .LocalRotate(sprRenderer->transform(), kSpinDegrees, kSpinSeconds)
        .SetRelative()
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Incremental);
  }
}

void BoomerangBullet::Update() {
  if (isDirty) return;
  const float dt = DeltaTime();
  if (!_isBack) {
    transform().Translate(_curMoveSpeed * dt);
    if (transform().position().y >= _borderTop) _isBack = true;
    return;
  }
  if (!_player) {
    // Nobody to come back to.
    Clean();
    return;
  }
  const engine::Vec3 home = _player->transform().position();
  const engine::Vec3 here = transform().position();
  const engine::Vec2 toHome = engine::Vec2{home.x - here.x, home.y - here.y};
  // The direction is taken anew each frame, so the way home follows a moving muzzle. At speed 10
  // and a 0.02 s frame the step is 0.2 units.
  transform().Translate(engine::Vec3{toHome.Normalized() * (_speed * dt), 0});
  const engine::Vec3 now = transform().position();
  if (engine::Vec2::Distance({now.x, now.y}, {home.x, home.y}) <= kCatchDistance) Clean();
}

void BoomerangBullet::Clean() {
  if (sprRenderer) {
    // The spin loops without end and would go on turning the sprite after the flight.
    world().tweens().Kill(sprRenderer->transform());
    sprRenderer->transform().SetLocalRotation(0);
  }
  Bullet::Clean();
}

}  // namespace drovelGame
