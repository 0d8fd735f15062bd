#include "game/economy/DiamondManager.h"

#include "engine/core/Log.h"
#include "game/core/GameGlobalData.h"
#include "game/core/PlayerPrefs.h"
#include "game/services/GameAnalysisData.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <string>

namespace drovelGame {
namespace {

using GD = GameGlobalData;

// Time stamps far from now (a hand-edited store, a clock far off) must not overflow the sums.
int64_t SaturatingAdd(int64_t a, int64_t b) {
  int64_t sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

int64_t SaturatingSub(int64_t a, int64_t b) {
  int64_t difference = 0;
  if (!__builtin_sub_overflow(a, b, &difference)) return difference;
  return b < 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

}  // namespace

bool DiamondManager::IsEnough(int diamondNum) const { return GD::CurDiamond >= static_cast<float>(diamondNum); }

int DiamondManager::CalCostDiamondRetry() const {
  const int64_t price = int64_t{UseDiamondRetryNum} * (int64_t{UseDiamondRetryTimes} + 1);
  return static_cast<int>(std::clamp<int64_t>(price, INT_MIN, INT_MAX));
}

bool DiamondManager::SetUseDiamondRetry() {
  const float old = GD::CurDiamond;
  const int price = CalCostDiamondRetry();
  // A second tap after the balance changed must not leave the wallet below zero.
  if (!IsEnough(price)) {
    engine::log::Warn("SetUseDiamondRetry refused: {} diamonds for a price of {}", old, price);
    return false;
  }
  GD::SetCurDiamond(old - static_cast<float>(price));
  IsUseDiamondRetry = true;
  AddUseDiamondRetryTimes();
  GameAnalysisData::DiamondRelive(UseDiamondRetryTimes, old, price);
  return true;
}

void DiamondManager::Clean() {
  UseDiamondRetryTimes = 0;
  IsUseDiamondRetry = false;
}

void DiamondManager::AddUseDiamondRetryTimes() {
  if (UseDiamondRetryTimes < INT_MAX) ++UseDiamondRetryTimes;
}

void DiamondManager::InitGotVideoReward(int64_t time) {
  if (time < 0) {
    engine::log::Warn("Stored GotShowVideoRewardTime out of range, 0 used instead of {}", time);
    time = 0;
  }
  GotShowVideoRewardTime = time;
  if (time > GD::GetTimestamp()) {
    engine::log::Warn("Stored GotShowVideoRewardTime {} is in the future, held at now", time);
    HoldFutureTakeAtNow();
    PlayerPrefs::SetString("GotShowVideoRewardTime", std::to_string(GotShowVideoRewardTime));
  }
}

void DiamondManager::HoldFutureTakeAtNow() const {
  // A take "in the future" means the clock went back: the wait is never longer than one cool-down.
  GotShowVideoRewardTime = std::min(GotShowVideoRewardTime, GD::GetTimestamp());
}

int64_t DiamondManager::CoolDownEnd() const {
  HoldFutureTakeAtNow();
  return SaturatingAdd(GotShowVideoRewardTime, CoolTime);
}

bool DiamondManager::IsCanGotShowVideoReward() const {
  if (GotShowVideoRewardTime == 0) return true;
  return GD::GetTimestamp() > CoolDownEnd();
}

int64_t DiamondManager::RemainGetShowVideoRewardTime() const {
  if (GotShowVideoRewardTime == 0) return 0;
  return std::max<int64_t>(0, SaturatingSub(CoolDownEnd(), GD::GetTimestamp()));
}

void DiamondManager::DoGotShowVideoReward() {
  if (!IsCanGotShowVideoReward()) return;
  // The take's time and the diamonds are stored together.
  PlayerPrefs::Transaction transaction;
  SetGotShowVideoReward();
  ShowVideoDiamond();
  GameAnalysisData::GotDiamondByVideo();
}

void DiamondManager::SetGotShowVideoReward() {
  GotShowVideoRewardTime = GD::GetTimestamp();
  PlayerPrefs::SetString("GotShowVideoRewardTime", std::to_string(GotShowVideoRewardTime));
}

void DiamondManager::ShowVideoDiamond() { GD::SetCurDiamond(GD::CurDiamond + static_cast<float>(ShowVideoDiamondNum)); }

int DiamondManager::ShareDiamond() {
  GD::SetCurDiamond(GD::CurDiamond + static_cast<float>(ShareDiamonNum));
  return ShareDiamonNum;
}

void DiamondManager::VipFreeDiamond() { GD::SetCurDiamond(GD::CurDiamond + static_cast<float>(VipFreeDiamonNum)); }

bool DiamondManager::ComsumeDiamond(int n) {
  // A negative count would pass the balance check and hand out diamonds.
  if (n < 0 || !IsEnough(n)) return false;
  GD::SetCurDiamond(GD::CurDiamond - static_cast<float>(n));
  return true;
}

float DiamondManager::CalDiamondExchangeGold(int diamondNum) const {
  if (diamondNum < 1) return 0;
  const float cost = GD::GetFireCost(GD::GetFirePowerData());
  // Single precision, left to right, as the prices on screen are computed.
  const float gold = cost * static_cast<float>(diamondNum) * ExchangeRate;
  return std::ceil(gold);
}

bool DiamondManager::DiamondExchangeGold(int diamondNum) {
  if (diamondNum < 0 || !IsEnough(diamondNum)) return false;
  const float gold = CalDiamondExchangeGold(diamondNum);
  const float oldGold = GD::CurCoin;
  const float oldDiamond = GD::CurDiamond;
  PlayerPrefs::Transaction transaction;
  // Diamonds first, so that "SET_DIAMOND" goes out before "SET_COIN".
  GD::SetCurDiamond(oldDiamond - static_cast<float>(diamondNum));
  GD::AddCurCoin(gold);
  GameAnalysisData::DiamondExchange(diamondNum, oldDiamond, gold, oldGold);
  return true;
}

}  // namespace drovelGame
