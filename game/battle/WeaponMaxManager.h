#pragma once

#include "game/core/Singleton.h"

namespace drovelGame {

// Sets the chance, after every run, that the upgrade panel offers a side weapon's maximum-level trial,
// and remembers whether the trial was offered today.
class WeaponMaxManager : public Singleton<WeaponMaxManager> {
 public:
  int MaxOpenToday = 0;
  int FAIL_RATE = 30;
  int WIN_RATE = 10;

  // Reads the stored "MaxOpenToday"; at start-up.
  virtual void InitMaxOpenToday();
  // Stored at once: 1 when the panel shows the trial, 0 at the daily reset.
  virtual void SetMaxOpenToday(int temp);
  // After a pass (true) or a fail (false): the trial chance of the next home visit, in memory only.
  virtual void ShowMaxWeapon(bool isSuc);

 protected:
  WeaponMaxManager() = default;
};

}  // namespace drovelGame
