#include "game/battle/WeaponMaxManager.h"

#include "game/core/GameGlobalData.h"
#include "game/core/PlayerPrefs.h"
#include "game/core/config/GameJson.h"

namespace drovelGame {
namespace {

constexpr const char* kMaxOpenTodayKey = "MaxOpenToday";
constexpr int kFirstTrialLevel = 6;  // the trial comes with the side weapons
constexpr int kRateRow = 0;          // the Common row the upgrade rules read the chance from
constexpr int kCertainRate = 100;

}  // namespace

void WeaponMaxManager::InitMaxOpenToday() { MaxOpenToday = PlayerPrefs::GetInt(kMaxOpenTodayKey, 0); }

void WeaponMaxManager::SetMaxOpenToday(int temp) {
  MaxOpenToday = temp;
  PlayerPrefs::SetInt(kMaxOpenTodayKey, MaxOpenToday);
}

void WeaponMaxManager::ShowMaxWeapon(bool isSuc) {
  if (GameGlobalData::ActualLevel() < kFirstTrialLevel) return;
  auto& common = GameJson::Instance().CommonJson;
  if (!common.Has(kRateRow)) return;
  int rate = WIN_RATE;
  if (!isSuc) rate = MaxOpenToday != 0 ? FAIL_RATE : kCertainRate;
  common[kRateRow].Value = rate;
}

}  // namespace drovelGame
