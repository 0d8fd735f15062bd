/*
 * Sets the angle range on a copy, so the caller's record keeps its own angles.
 */
#include "game/battle/weapons/FireBallWeapon.h"

namespace drovelGame {

void FireBallWeapon::SetShooter(const ShooterVO& vo, bool isChange) {
  ShooterVO angled = vo;
  angled.AngleMin = ANGLE_MIN;
  angled.AngleMax = ANGLE_MAX;
  Weapon::SetShooter(angled, isChange);
}

}  // namespace drovelGame
