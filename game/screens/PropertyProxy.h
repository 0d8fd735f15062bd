#pragma once

#include "engine/mvc/Proxy.h"
#include "game/core/Proxys.h"

#include <vector>

namespace drovelGame {

// The state of the side weapon offered for a maximum-level trial.
enum class MaxWeaponState : int {
  UnUsed = 0,
  Free = 1,
  HasBeenFree = 2,
  AdUse = 3,
  HasBeenAdUse = 4,
};

// Decides at every home visit which side weapons are unlocked and whether one of two extras is
// offered: a free upgrade for a video, or a side weapon's maximum-level trial.
class PropertyProxy : public engine::mvc::Proxy {
 public:
  static constexpr int FREE_RATE = 0;     // Common row of the trial chance
  static constexpr int FREE_UPGRADE = 1;  // Common row kept for the free offer, read by no rule
  static constexpr int FIRST_WEAPON_LEVEL = 5;
  static constexpr int BOSS_LEVEL_TYPE = 2;
  static constexpr int BOSS_TRIAL_FAILS = 3;  // a boss level ends trials until more failures than this
  static constexpr int FREE_OFFER_CHANCE = 30;
  static constexpr int FREE_OFFER_FAILS = 3;  // from this many failures in a row the offer is certain

  PropertyProxy() : Proxy(Proxys::PROPERTY) {}

  bool isInit = false;

  // The visit's rules in order: the first side weapon or the unlocking, then at most one offer.
  void HomeVisit();

  void SetOpenWeaopon();
  // Whether a trial may be drawn; on a boss level with few failures it ends a running trial.
  bool IsBossLevelUse();
  // Closes the previous trial and draws the next.
  void SetMaxWeaponState();
  // A weapon to offer for trial, never the last one offered; -1 for none.
  int GetMaxWeaponID();
  bool IsFreeUse(int weaponID) const;
  // The free-upgrade draw; a standing offer is withdrawn instead.
  void SetFreeUpGrade();
  bool IsCanFreeUpGrade();

  int maxLevelUseRate() const { return _maxLevelUseRate; }
  const std::vector<int>& freeUpGradeList() const { return _freeUpGradeList; }

 protected:
  // A random integer in [minInclusive, maxExclusive).
  virtual int RandomRange(int minInclusive, int maxExclusive);

 private:
  // Re-selects `weaponID` (stored) and re-equips the craft.
  static void ReturnToWeapon(int weaponID);

  int _maxLevelUseRate = 0;
  int _preTempWeaponID = -1;
  std::vector<int> _freeUpGradeList;
};

}  // namespace drovelGame
