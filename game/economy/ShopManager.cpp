/*
 * Counts watched videos per shop tier and pays diamonds once a tier's target is reached.
 * SetTempIndex must name the tier before ShowVedioAndGetReward runs, and counting a video clears
 * that choice, so each video needs a new one. Count changes go through SetRemainAdsTimes, which
 * keeps memory and store equal.
 */
#include "game/economy/ShopManager.h"

#include "game/core/PlayerPrefs.h"
#include "game/services/GameAnalysisData.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

namespace drovelGame {
namespace {

std::string StoreKey(int index) { return ShopManager::kStoreKey + std::to_string(index); }

}  // namespace

void ShopManager::InitShowAdsTimes() {
  // A damaged negative count reads as none watched.
  for (int i = 0; i < kTiers; ++i) showAdsTimes[i] = std::max(0, PlayerPrefs::GetInt(StoreKey(i), 0));
}

void ShopManager::SetRemainAdsTimes(int index, int addCount) {
  if (!IsTier(index)) return;
  // Summed in 64 bits so that a large addCount is clamped instead of overflowing.
  const int64_t count = int64_t{showAdsTimes[index]} + addCount;
  showAdsTimes[index] = static_cast<int>(std::clamp<int64_t>(count, 0, INT_MAX));
  PlayerPrefs::SetInt(StoreKey(index), showAdsTimes[index]);
}

int ShopManager::GetAdsToBuyTimes(int index) const { return IsTier(index) ? adsToBuyTimes[index] : 0; }

int ShopManager::GetShowAdsTimes(int index) const { return IsTier(index) ? showAdsTimes[index] : 0; }

int ShopManager::GetAdsDiamondNum(int index) const { return IsTier(index) ? adsToDiamonds[index] : 0; }

int ShopManager::ShowVedioAndGetReward() {
  if (!IsTier(tempIndex)) return -1;
  const int tier = tempIndex;
  const int target = adsToBuyTimes[tier];
  if (showAdsTimes[tier] >= target) return -1;
  SetRemainAdsTimes(tier, 1);
  // Kept before the reset below, so the analytics report the reached target: in the first tier the
  // fourth video reports 4, then the count drops to 0 and 25 is returned.
  const int count = showAdsTimes[tier];
  tempIndex = -1;
  if (count != target) {
    GameAnalysisData::ShowVideoBuyDiamond(tier + 1, count, 0);
    return 0;
  }
  SetRemainAdsTimes(tier, -target);
  GameAnalysisData::ShowVideoBuyDiamond(tier + 1, count, 1);
  return adsToDiamonds[tier];
}

}  // namespace drovelGame
