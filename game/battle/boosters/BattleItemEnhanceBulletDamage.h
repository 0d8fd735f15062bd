#pragma once

#include "game/battle/boosters/BattleItemBase.h"

#include <string>
#include <utility>

namespace drovelGame {

// Doubles the damage of every bullet and shows the main gun's enhanced bullets.
class BattleItemEnhanceBulletDamage : public BattleItemBase {
 public:
  static constexpr int kDamageFactor = 2;
  static constexpr const char* kIconName = "firepower_vip";

  BattleItemEnhanceBulletDamage(std::string itemName, int itemPrice, int itemTime, int itemId)
      : BattleItemBase(std::move(itemName), itemPrice, itemTime, itemId, kIconName) {}

  void TimeOut() override;
  void Employ() override;
};

}  // namespace drovelGame
