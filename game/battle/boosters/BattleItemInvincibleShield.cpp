/*
 * Raises the craft's shield on Employ, provided the base call left the item in use, and lowers it
 * on TimeOut.
 */
#include "game/battle/boosters/BattleItemInvincibleShield.h"

#include "game/battle/PlayerManager.h"

namespace drovelGame {

void BattleItemInvincibleShield::TimeOut() {
  BattleItemBase::TimeOut();
  PlayerManager::Instance().BattleItemSetSheild(false);
}

void BattleItemInvincibleShield::Employ() {
  BattleItemBase::Employ();
  if (!IsInUse()) return;
  PlayerManager::Instance().BattleItemSetSheild(true);
}

}  // namespace drovelGame
