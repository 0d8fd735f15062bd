/*
 * Moves a ball upward on a slant, sets a new slant at each side wall and ends it above the top or
 * when its hits are used up. SetProperty comes before SetMoveSpeed, because Head multiplies the
 * stored speed into the velocity. Init starts the sprite's spin and Clean stops it.
 */
#include "game/battle/bullets/GreenBallBullet.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "game/core/AudioManager.h"
#include "game/core/ResPath.h"

namespace drovelGame {

namespace {

constexpr float kSpinDegreesPerSecond = 30;

}  // namespace

void GreenBallBullet::Register(engine::ComponentRegistry& registry) {
  registry.Register<GreenBallBullet>("GreenBallBullet")
      .Field("bulletType", &GreenBallBullet::type)
      .Field("spriteRenderer", &GreenBallBullet::spriteRenderer);
}

void GreenBallBullet::Awake() {
  AwakeInit();
  _wideHalf = SpriteWidth(spriteRenderer.Get()) / 2;
}

void GreenBallBullet::Init() {
  Bullet::Init();
  if (spriteRenderer) {
    world()
        .tweens()
        .LocalRotate(spriteRenderer->transform(), kSpinDegreesPerSecond, 1)
        .SetRelative()
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Incremental);
  }
}

void GreenBallBullet::SetProperty(float atk, float scale, float speed) {
  _atk = atk;
  _speed = speed;
  transform().SetLocalScale({scale, scale, scale});
}

void GreenBallBullet::SetMoveSpeed(float dir) { Head(_angle * dir); }

void GreenBallBullet::Head(float angle) { _curMoveSpeed = UpTurnedBy(angle) * _speed; }

void GreenBallBullet::Update() {
  if (isDirty) return;
  transform().Translate(_curMoveSpeed * DeltaTime());
  const engine::Vec3 at = transform().position();
  if (at.y >= _wideHalf + kFieldHalfHeight) {
    Clean();
    return;
  }
  // The walls are moved in by half the sprite's width, so its edge bounces rather than its centre.
  // Each wall sets a fixed heading instead of flipping the current one; a ball still past the wall
  // in the next frame therefore keeps moving inward.
  if (at.x < _wideHalf - kFieldHalfWidth) {
    Head(-_angle);
  } else if (at.x > kFieldHalfWidth - _wideHalf) {
    Head(_angle);
  }
}

void GreenBallBullet::OnTriggerLogic(float ballValue) {
  (void)ballValue;
  // The count goes 3, 2, 1, 0, so the first two hits let the ball fly on.
  if (--_count <= 0) Clean();
}

void GreenBallBullet::Clean() {
  // Refilled here so that the next flight has all its hits again.
  _count = kHits;
  if (spriteRenderer) world().tweens().Kill(spriteRenderer->transform());
  Bullet::Clean();
}

void GreenBallBullet::PlaySound() { AudioManager::Instance().PlaySpeciSound(ResPath::SOUND_WEAPON_1); }

}  // namespace drovelGame
