#pragma once

#include "game/battle/boosters/BattleItemBase.h"

#include <string>
#include <utility>

namespace drovelGame {

// Slows every virus to a fifth of its speed.
class BattleItemWeakenVenom : public BattleItemBase {
 public:
  static constexpr float kSpeedFactor = 0.2f;
  static constexpr const char* kIconName = "weakenvirus_vip";

  BattleItemWeakenVenom(std::string itemName, int itemPrice, int itemTime, int itemId)
      : BattleItemBase(std::move(itemName), itemPrice, itemTime, itemId, kIconName) {}

  void TimeOut() override;
  void Employ() override;
};

}  // namespace drovelGame
