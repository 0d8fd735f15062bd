#pragma once

#include "game/core/Singleton.h"

namespace drovelGame {

// The maximum-level weapon trial.
class WeaponMaxManager : public Singleton<WeaponMaxManager> {
 public:
  virtual void InitMaxOpenToday() {}
  // After a pass (true) or a fail (false).
  virtual void ShowMaxWeapon(bool isSuc) { (void)isSuc; }

 protected:
  WeaponMaxManager() = default;
};

}  // namespace drovelGame
