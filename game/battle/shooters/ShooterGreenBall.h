#pragma once

#include "game/battle/Shooter.h"

namespace drovelGame {

// Side weapon 0: one boomerang per shot, out to the top and back to the muzzle.
class ShooterGreenBall : public Shooter {
 public:
  void Fire() override;
  void Operation(const ShooterVO& vo) override;

 private:
  float _scale = 0;
};

}  // namespace drovelGame
