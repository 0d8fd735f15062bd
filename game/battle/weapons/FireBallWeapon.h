#pragma once

#include "game/battle/Weapon.h"

namespace drovelGame {

// The fire ball: its balls leave 5 to 10 degrees off vertical, outward on each side.
class FireBallWeapon : public Weapon {
 public:
  static constexpr float ANGLE_MIN = 5;
  static constexpr float ANGLE_MAX = 10;

  void SetShooter(const ShooterVO& vo, bool isChange) override;
};

}  // namespace drovelGame
