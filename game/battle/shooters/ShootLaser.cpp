/*
 * Operation stores the beam's power and width, and each Fire passes them to one new beam at the
 * muzzle.
 */
#include "game/battle/shooters/ShootLaser.h"

#include "game/battle/BulletManager.h"
#include "game/battle/bullets/LaserBullet.h"
#include "game/core/AudioManager.h"
#include "game/core/ResPath.h"

namespace drovelGame {

void ShootLaser::Operation(const ShooterVO& vo) {
  _distance = vo.FireDistance;
  _atk = vo.FirePower;
  _laseWide = vo.FireScale;
}

void ShootLaser::Fire() {
  const std::optional<engine::Vec3> muzzle = ShootPosition();
  if (!muzzle) return;
  auto* bullet = BulletManager::Instance().Spawn<LaserBullet>(BulletType::Lase, ResPath::BULLET_LASER);
  // The sound comes last, so a shot that spawns no beam is silent.
  if (!bullet) return;
  bullet->SetProperty(_atk);
  // The beam takes the muzzle's x and y but lies at depth 0.
  bullet->transform().SetPosition({muzzle->x, muzzle->y, 0});
  bullet->SetSize(_laseWide);
  AudioManager::Instance().PlaySpeciSound(ResPath::SOUND_WEAPON_3);
}

}  // namespace drovelGame
