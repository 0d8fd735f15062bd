/*
 * Turns the global coin-bullet flag and the craft's coin sign on together for the effect.
 */
#include "game/battle/items/ItemCoinBullet.h"

#include "game/battle/craft/Player.h"
#include "game/core/GameGlobalData.h"

namespace drovelGame {

void ItemCoinBullet::OnTouchPlayer(Player& player) {
  GameGlobalData::IsPlayerCoinBullet = true;
  player.ShowCoinBulletCoin(true);
}

void ItemCoinBullet::OnTimeOut() {
  GameGlobalData::IsPlayerCoinBullet = false;
  // The craft may be gone by now; the global flag above is cleared regardless.
  if (Player* player = _target.Get()) player->ShowCoinBulletCoin(false);
}

}  // namespace drovelGame
