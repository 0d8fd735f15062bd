/*
 * Operation copies the settings, and each Fire hands them to one newly spawned orb at the muzzle,
 * so a change of settings reaches the next orb.
 */
#include "game/battle/shooters/ShootDefense.h"

#include "game/battle/BulletManager.h"
#include "game/battle/bullets/DefenseBullet.h"
#include "game/core/ResPath.h"

namespace drovelGame {

void ShootDefense::Operation(const ShooterVO& vo) {
  _distance = vo.FireDistance;
  _atk = vo.FirePower;
  _speed = vo.FireScale;
  // Every Dir other than 1, 0 included, becomes -1.
  _dir = vo.Dir == 1 ? 1.f : -1.f;
}

void ShootDefense::Fire() {
  const std::optional<engine::Vec3> muzzle = ShootPosition();
  if (!muzzle) return;
  auto* bullet = BulletManager::Instance().Spawn<DefenseBullet>(BulletType::DefenseBullet, ResPath::BULLET_DEFENSE);
  if (!bullet) return;
  bullet->SetProperty(_atk, _speed, _dir);
  bullet->transform().SetPosition(*muzzle);
}

}  // namespace drovelGame
