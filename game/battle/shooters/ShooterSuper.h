#pragma once

#include "game/battle/shooters/ShooterChange.h"

namespace drovelGame {

// The fast-fire main gun: the normal gun at the count raised by the fast-fire pickup and booster.
class ShooterSuper : public ShooterChange {
 public:
  void Operation(const ShooterVO& vo) override;
  float GetFireMul() const;
};

}  // namespace drovelGame
