/*
 * Doubles the global bullet damage factor for the effect and puts it back to 1 afterwards.
 */
#include "game/battle/items/ItemEnhanceBulletDamage.h"

#include "game/core/GameGlobalData.h"

#include <algorithm>

namespace drovelGame {

void ItemEnhanceBulletDamage::OnTouchPlayer(Player& player) {
  (void)player;
  GameGlobalData::EnhanceBulletDamageFactor = kDamageFactor;
  GameGlobalData::IsPlayerBulletEnhanced = true;
}

void ItemEnhanceBulletDamage::OnTimeOut() {
  GameGlobalData::EnhanceBulletDamageFactor = 1;
  GameGlobalData::IsPlayerBulletEnhanced = false;
}

// Depends on the fire-power level alone, not on a running effect. Level 30 gives 8 - 2 = 6; from
// level 72 on the floor of 2.1 applies.
float ItemEnhanceBulletDamage::GetFireMul() {
  // Whole twelfths, as the table steps are counted.
  return std::max(static_cast<float>(8 - GameGlobalData::ActualFirePowerLevel() / 12), 2.1f);
}

}  // namespace drovelGame
