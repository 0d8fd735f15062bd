/*
 * Operation stores the settings with the angle range, and each Fire spawns one ball at the muzzle
 * and launches it at an angle drawn anew from that range.
 */
#include "game/battle/shooters/ShooterAngle.h"

#include "engine/core/World.h"
#include "game/battle/BulletManager.h"
#include "game/battle/bullets/FireBallBullet.h"
#include "game/core/AudioManager.h"
#include "game/core/ResPath.h"

namespace drovelGame {

void ShooterAngle::Operation(const ShooterVO& vo) {
  _distance = vo.FireDistance;
  _atk = vo.FirePower;
  _buttleSpeed = vo.BulletMoveSpeed;
  _dir = vo.Dir;
  _angleMin = vo.AngleMin;
  _angleMax = vo.AngleMax;
}

void ShooterAngle::Fire() {
  const std::optional<engine::Vec3> muzzle = ShootPosition();
  if (!muzzle) return;
  auto* bullet = BulletManager::Instance().Spawn<FireBallBullet>(BulletType::FireBall, ResPath::BULLET_FIRE_BULLET);
  if (!bullet) return;
  bullet->SetProperty(_atk, _buttleSpeed);
  bullet->transform().SetPosition(*muzzle);
  // The random source is reached through the spawned ball, so the draw must follow the null check.
  const float angle = bullet->world().random().Range(_angleMin, _angleMax);
  // With a draw of 20, side 1 launches at 20 and side -1 at -20.
  bullet->SetMoveSpeed(angle * _dir);
  bullet->ScaleTween();
  AudioManager::Instance().PlaySound(ResPath::SOUND_WEAPON_2);
}

}  // namespace drovelGame
