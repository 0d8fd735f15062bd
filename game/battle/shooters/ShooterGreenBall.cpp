/*
 * Operation stores the settings, and each Fire passes them to one new boomerang at the muzzle.
 */
#include "game/battle/shooters/ShooterGreenBall.h"

#include "game/battle/BulletManager.h"
#include "game/battle/bullets/BoomerangBullet.h"
#include "game/core/ResPath.h"

namespace drovelGame {

void ShooterGreenBall::Operation(const ShooterVO& vo) {
  _distance = vo.FireDistance;
  _atk = vo.FirePower;
  _scale = vo.FireScale;
  _buttleSpeed = vo.BulletMoveSpeed;
  _dir = vo.Dir;
}

void ShooterGreenBall::Fire() {
  const std::optional<engine::Vec3> muzzle = ShootPosition();
  if (!muzzle) return;
  auto* bullet = BulletManager::Instance().Spawn<BoomerangBullet>(BulletType::Boomerang, ResPath::BULLET_BOOMERANG);
  if (!bullet) return;
  // The boomerang gets the mount's transform as well, not just a fixed point, as the muzzle may
  // move while it is out.
  bullet->SetProperty(_atk, _scale, _buttleSpeed, &_shootPoint->transform());
  bullet->transform().SetPosition(*muzzle);
}

}  // namespace drovelGame
