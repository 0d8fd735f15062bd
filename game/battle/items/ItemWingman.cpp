/*
 * Has PlayerManager spawn the wingman on touch and send it out when the effect ends.
 */
#include "game/battle/items/ItemWingman.h"

#include "game/battle/PlayerManager.h"

namespace drovelGame {

void ItemWingman::OnTouchPlayer(Player& player) {
  (void)player;
  PlayerManager::Instance().WingmanSpawn();
}

void ItemWingman::OnTimeOut() { PlayerManager::Instance().WingmanOut(); }

}  // namespace drovelGame
