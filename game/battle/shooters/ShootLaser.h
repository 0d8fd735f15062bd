#pragma once

#include "game/battle/Shooter.h"

namespace drovelGame {

// A beam from the muzzle to the top of the field per shot.
class ShootLaser : public Shooter {
 public:
  void Fire() override;
  void Operation(const ShooterVO& vo) override;

 private:
  float _laseWide = 0;
};

}  // namespace drovelGame
