#pragma once

#include "game/core/Singleton.h"

#include <array>

namespace drovelGame {

// The shop's diamonds for rewarded videos: three tiers, each counting the videos watched toward
// its target and paying its diamonds when the target is reached. The counts are stored and
// survive restarts and days.
class ShopManager : public Singleton<ShopManager> {
 public:
  static constexpr int kTiers = 3;
  static constexpr const char* kStoreKey = "Shop_ShowAdsTimes_";

  // Reads the stored counts (start-up).
  virtual void InitShowAdsTimes();
  // Adds `addCount` to the tier's count and stores it; the count stays within 0 and the int range.
  virtual void SetRemainAdsTimes(int index, int addCount);
  // The tier's target, count and diamonds; 0 for an index outside the tiers.
  int GetAdsToBuyTimes(int index) const;
  int GetShowAdsTimes(int index) const;
  int GetAdsDiamondNum(int index) const;
  void SetTempIndex(int index) { tempIndex = index; }
  // The tier whose video plays, 0 when none.
  int GetTempIndex() const { return tempIndex == -1 ? 0 : tempIndex; }
  // Counts the finished video toward the tier whose video played: -1 when none played (or its
  // tier is already full), 0 when the target is not reached yet, else the diamonds paid, the
  // count starting again at 0.
  virtual int ShowVedioAndGetReward();

 protected:
  ShopManager() = default;

 private:
  static bool IsTier(int index) { return index >= 0 && index < kTiers; }

  std::array<int, kTiers> adsToBuyTimes{4, 8, 24};
  std::array<int, kTiers> adsToDiamonds{25, 50, 150};
  std::array<int, kTiers> showAdsTimes{};
  int tempIndex = -1;
};

}  // namespace drovelGame
