/*
 * Operation stores the settings, and each Fire gives them to one new rocket at the muzzle before
 * it starts homing.
 */
#include "game/battle/shooters/ShooterFollow.h"

#include "game/battle/BulletManager.h"
#include "game/battle/bullets/RockBullet.h"

namespace drovelGame {

void ShooterFollow::Operation(const ShooterVO& vo) {
  _atk = vo.FirePower;
  _scale = vo.FireScale;
  _buttleSpeed = vo.BulletMoveSpeed;
  _distance = vo.FireDistance;
  _dir = vo.Dir;
}

void ShooterFollow::Fire() {
  const std::optional<engine::Vec3> muzzle = ShootPosition();
  if (!muzzle) return;
  auto* bullet = BulletManager::Instance().Spawn<RockBullet>(_type, PATH);
  if (!bullet) return;
  bullet->SetProperty(_atk, _scale, _buttleSpeed);
  bullet->transform().SetPosition(*muzzle);
  // Comes last, so that the rocket has its values and its place when the chase begins.
  bullet->StartFollow(_dir);
}

}  // namespace drovelGame
