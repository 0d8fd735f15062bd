/*
 * Decides at a home visit which side weapons are unlocked and whether the player is offered a
 * trial weapon or a free upgrade. HomeVisit drives the rest: unlocking first, then the trial draw,
 * and the free upgrade only when no trial came out of it. Results are left in GameGlobalData
 * (TempWeaponID, MaxWeaponState, FreeUpGradeIndex, OpenWeaponCount), where the panel reads them.
 * The proxy itself remembers the last weapon offered and whether a first visit has passed.
 */
#include "game/screens/PropertyProxy.h"

#include "game/battle/PlayerManager.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameUtils.h"
#include "game/core/Mediators.h"
#include "game/core/config/GameJson.h"
#include "game/economy/CurrencyRandom.h"
#include "game/screens/MainProxy.h"
#include "game/services/AdManager.h"

#include <algorithm>
#include <cmath>

namespace drovelGame {
namespace {

using GD = GameGlobalData;

constexpr int kPercent = 100;

int State() { return GD::MaxWeaponState; }
void SetState(MaxWeaponState state) { GD::MaxWeaponState = static_cast<int>(state); }

// A table value as a percentage, truncated; an unusable one counts as 0.
int Percent(double value) {
  if (!std::isfinite(value)) return 0;
  // Clamped before the cast, as converting a double outside the int range is undefined. 35.9
  // becomes 35, and a value of -1 or less gives a chance that no draw from 0 up can meet.
  return static_cast<int>(std::clamp(value, -1.0, static_cast<double>(kPercent + 1)));
}

void EndTrial() {
  GD::TempWeaponID = -1;
  SetState(MaxWeaponState::UnUsed);
}

}  // namespace

void PropertyProxy::HomeVisit() {
  if (GD::CurLevel == FIRST_WEAPON_LEVEL && GD::WeaponID == -1) {
    GD::SetWeaponID(0, true);
    GD::PreWeaponID = 0;
    GD::SetOpenWeaponCount(1);
    PlayerManager::Instance().ChangeLeaderWeapon();
    ApplicationFacade::Instance().SendNotification(Mediators::PROPERTY_NEW_WEAPON_TIP);
    // With isInit cleared, the check below ends this visit without a draw and sets the flag for
    // the next.
    isInit = false;
  } else {
    SetOpenWeaopon();
  }
  if (GD::WeaponID < 0) return;
  if (!isInit) {
    // Neither the first visit of a run of the game nor the one that hands out the first weapon draws.
    isInit = true;
    return;
  }
  if (IsBossLevelUse()) SetMaxWeaponState();
  // A trial rules out a free upgrade: one still standing from an earlier visit is withdrawn.
  if (GD::TempWeaponID < 0) {
    SetFreeUpGrade();
  } else {
    GD::FreeUpGradeIndex = -1;
  }
}

void PropertyProxy::SetOpenWeaopon() {
  int open = 0;
  for (const WeaponStruct& weapon : GameJson::Instance().WeaponJson) {
    // Only the count is kept, and other methods take ids below it as unlocked, so the weapon table
    // must be ordered by UnLockLevel. Unlock levels 5, 10 and 15 at level 12 give 2.
    if (weapon.UnLockLevel <= GD::CurLevel) ++open;
  }
  if (open == GD::OpenWeaponCount) return;
  GD::SetOpenWeaponCount(open);
  ApplicationFacade::Instance().SendNotification(Mediators::PROPERTY_NEW_WEAPON_TIP);
}

bool PropertyProxy::IsBossLevelUse() {
  const auto& levels = GameJson::Instance().LevelJson;
  const bool isBoss = levels.Has(GD::CurLevel) && levels[GD::CurLevel].Type == BOSS_LEVEL_TYPE;
  if (!isBoss || GD::FailCount > BOSS_TRIAL_FAILS) return true;
  // Checked before EndTrial, which clears TempWeaponID. On a boss level 3 failures still land
  // here; a fourth lets trials be drawn again.
  if (GD::TempWeaponID >= 0 && GD::PreWeaponID >= 0) ReturnToWeapon(GD::PreWeaponID);
  EndTrial();
  return false;
}

void PropertyProxy::SetMaxWeaponState() {
  const auto& common = GameJson::Instance().CommonJson;
  _maxLevelUseRate = common.Has(FREE_RATE) ? Percent(common[FREE_RATE].Value) : 0;
  const bool ad = AdManager::Instance().IsLoad(GD::AD_VEDIO, "SetMaxWeaponState");

  if (State() == static_cast<int>(MaxWeaponState::HasBeenFree)) {
    // Recorded before the draw below overwrites TempWeaponID.
    GD::SetWeaponMaxLevelFree(GD::TempWeaponID);
    ReturnToWeapon(GD::PreWeaponID);
  } else if (State() == static_cast<int>(MaxWeaponState::HasBeenAdUse)) {
    ReturnToWeapon(GD::PreWeaponID);
    GD::TempWeaponID = -1;
  }

  if (RandomRange(0, kPercent) <= _maxLevelUseRate) {
    const int id = GetMaxWeaponID();
    // A weapon whose free trial is still open needs no video; another is offered only when one is
    // loaded.
    if (id >= 0 && (IsFreeUse(id) || ad)) {
      _preTempWeaponID = id;
      GD::TempWeaponID = id;
      SetState(IsFreeUse(id) ? MaxWeaponState::Free : MaxWeaponState::AdUse);
      return;
    }
  }
  EndTrial();
}

// Candidates are the unlocked weapons, other than the equipped one, with a stat below its maximum,
// plus the locked weapons. With 4 rows, 2 open, weapon 0 equipped, weapon 1 not maxed and 3
// offered last, the choice is between 1 and 2.
int PropertyProxy::GetMaxWeaponID() {
  const int rows = GameJson::Instance().WeaponJson.Count();
  const int open = std::clamp(GD::OpenWeaponCount, 0, rows);
  std::vector<int> candidates;
  for (int id = 0; id < open; ++id) {
    if (id == GD::WeaponID) continue;
    for (int stat = 0; stat < 2; ++stat) {
      if (GD::GetWeaponLevel(id * 2, stat) < MainProxy::WeaponLevelMax(id, stat)) {
        candidates.push_back(id);
        break;
      }
    }
  }
  for (int id = open; id < rows; ++id) candidates.push_back(id);
  std::erase(candidates, _preTempWeaponID);
  if (candidates.empty()) return -1;
  return candidates[static_cast<size_t>(RandomRange(0, static_cast<int>(candidates.size())))];
}

bool PropertyProxy::IsFreeUse(int weaponID) const {
  const auto& flags = GD::WeaponMaxLevelFree;
  // A flag of 0 means the free trial is still open; an id beyond the list counts as used up, so it
  // needs a video.
  return weaponID >= 0 && weaponID < static_cast<int>(flags.size()) && flags[static_cast<size_t>(weaponID)] == 0;
}

void PropertyProxy::SetFreeUpGrade() {
  if (!AdManager::Instance().IsLoad(GD::AD_VEDIO, "SetFreeUpGrade") || GD::FreeUpGradeIndex != -1) {
    // An offer not taken stands until the next visit, which withdraws it and draws nothing.
    GD::FreeUpGradeIndex = -1;
    return;
  }
  if (!IsCanFreeUpGrade()) return;
  // After enough failures the limit is 100, which a draw of at most 99 cannot exceed, so the offer
  // is certain.
  const int limit = GD::FailCount < FREE_OFFER_FAILS ? FREE_OFFER_CHANCE : kPercent;
  if (RandomRange(0, kPercent) > limit) return;
  GD::FreeUpGradeIndex =
      _freeUpGradeList[static_cast<size_t>(RandomRange(0, static_cast<int>(_freeUpGradeList.size())))];
}

bool PropertyProxy::IsCanFreeUpGrade() {
  _freeUpGradeList.clear();
  const int id = GD::WeaponID;
  if (id < 0) return false;
  const GameJson& tables = GameJson::Instance();
  const int weaponLevel = GD::GetWeaponLevel(id * 2, 0);
  // The pushed numbers are the offer indexes the panel compares with: 0 and 1 main gun, 2 weapon,
  // 4 coins.
  if (GD::FireSpeedLevel < tables.FireSpeedJson.Count() - 1) _freeUpGradeList.push_back(0);
  if (GD::FirePowerLevel < tables.FirePowerJson.Count() - 1) _freeUpGradeList.push_back(1);
  if (weaponLevel < MainProxy::WeaponLevelMax(id, 0) - 1) _freeUpGradeList.push_back(2);
  if (GD::CoinCountLevel < tables.CoinLevelJson.Count() - 1) _freeUpGradeList.push_back(4);
  if (_freeUpGradeList.empty()) return false;

  const int lastWeaponRow = std::max(tables.WeaponLevelJson.Count() - 1, 0);
  const float weaponCost =
      GameUtils::UnitToFloat(GD::GetWeaponProp1Cost(id, std::clamp(weaponLevel, 0, lastWeaponRow)));
  const float coins = GD::CurCoin;
  // The four prices must all be out of reach; with one affordable the offer is refused.
  return coins < GD::GetFireSpeedCost(GD::GetFireSpeedData()) && coins < weaponCost &&
         coins < GD::GetFireCost(GD::GetFirePowerData()) &&
         coins < GD::GetCoinValueCost(GD::GetCoinLevelData(GD::CoinCountLevel));
}

int PropertyProxy::RandomRange(int minInclusive, int maxExclusive) {
  return CurrencyRandom::Get().Range(minInclusive, maxExclusive);
}

void PropertyProxy::ReturnToWeapon(int weaponID) {
  if (weaponID < 0) return;
  GD::SetWeaponID(weaponID, true);
  PlayerManager::Instance().ChangeLeaderWeapon();
}

}  // namespace drovelGame
