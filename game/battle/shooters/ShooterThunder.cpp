/*
 * Operation stores the settings, and each Fire sends a mirrored pair of bolts from a single
 * reading of the muzzle.
 */
#include "game/battle/shooters/ShooterThunder.h"

#include "game/battle/BulletManager.h"
#include "game/battle/bullets/ThunderBullet.h"

namespace drovelGame {

void ShooterThunder::Operation(const ShooterVO& vo) {
  _distance = vo.FireDistance;
  _atk = vo.FirePower;
  _scale = vo.FireScale;
  _netScale = vo.NetScale;
}

void ShooterThunder::Fire() {
  const std::optional<engine::Vec3> muzzle = ShootPosition();
  if (!muzzle) return;
  for (const float angle : {kStartAngle, -kStartAngle}) {
    auto* bullet = BulletManager::Instance().Spawn<ThunderBullet>(_type, _path);
    // A failed spawn ends the shot; a bolt already sent flies on.
    if (!bullet) return;
    // The shot interval doubles as the bolts' speed.
    bullet->SetProperty(_atk, _scale, _netScale, _distance, angle);
    bullet->transform().SetPosition({muzzle->x, muzzle->y, 0});
    // Called once the bolt has its values and stands at the muzzle.
    bullet->OnStart();
  }
}

}  // namespace drovelGame
