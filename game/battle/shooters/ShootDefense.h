#pragma once

#include "game/battle/Shooter.h"

namespace drovelGame {

// Side weapon 2: one orb per shot that circles the craft until the level ends.
class ShootDefense : public Shooter {
 public:
  void Fire() override;
  void Operation(const ShooterVO& vo) override;

 private:
  float _speed = 0;  // degrees per second of the orbit
};

}  // namespace drovelGame
