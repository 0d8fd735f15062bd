#pragma once

#include "game/battle/Shooter.h"

namespace drovelGame {

// Side weapon 1: one fire ball per shot, launched a random angle off vertical, outward by the
// mount's side.
class ShooterAngle : public Shooter {
 public:
  void Fire() override;
  void Operation(const ShooterVO& vo) override;

 private:
  float _angleMin = 0;
  float _angleMax = 0;
};

}  // namespace drovelGame
