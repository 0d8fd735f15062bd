#pragma once

#include "game/battle/boosters/BattleItemBase.h"

#include <string>
#include <utility>

namespace drovelGame {

// Shows the craft's shield; the craft cannot be hurt while it is up.
class BattleItemInvincibleShield : public BattleItemBase {
 public:
  static constexpr const char* kIconName = "baohuzhao";

  BattleItemInvincibleShield(std::string itemName, int itemPrice, int itemTime, int itemId)
      : BattleItemBase(std::move(itemName), itemPrice, itemTime, itemId, kIconName) {}

  void TimeOut() override;
  void Employ() override;
};

}  // namespace drovelGame
