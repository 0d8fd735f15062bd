#pragma once

#include "game/battle/Shooter.h"

namespace drovelGame {

// The normal main gun. It fires count / 0.8 bullets a second: one per shot when that interval is
// at least the gun's shortest one, else several side by side every shortest interval, the
// fraction carried from shot to shot until it makes one more bullet.
class ShooterChange : public Shooter {
 public:
  static constexpr float kCountPeriod = 0.8f;  // FireBulletCount counts bullets per this many seconds
  float bulletMoveEndY = 11;                   // where main-gun bullets end their flight

  void Fire() override;
  void Operation(const ShooterVO& vo) override;

 protected:
  // One bullet of the current row of `_curfireCountFrame`.
  void Move(int index);

 private:
  float _curFireOffset = 0;
  float _curfireCountFrame = 0;
};

}  // namespace drovelGame
