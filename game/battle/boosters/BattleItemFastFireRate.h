#pragma once

#include "game/battle/boosters/BattleItemBase.h"

#include <string>
#include <utility>

namespace drovelGame {

// Switches the main gun to fast fire with the booster's extra count and multiplier.
class BattleItemFastFireRate : public BattleItemBase {
 public:
  static constexpr int kAddFireSpeed = 50;
  static constexpr int kBulletTimes = 2;
  static constexpr const char* kIconName = "firerate_vip";

  BattleItemFastFireRate(std::string itemName, int itemPrice, int itemTime, int itemId)
      : BattleItemBase(std::move(itemName), itemPrice, itemTime, itemId, kIconName) {}

  void TimeOut() override;
  void Employ() override;
};

}  // namespace drovelGame
