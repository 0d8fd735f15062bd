/*
 * Slows the craft under a fixed key; recovery must pass the same key to lift this slowdown.
 */
#include "game/battle/items/ItemSlowPlayer.h"

#include "game/battle/craft/Player.h"

namespace drovelGame {

void ItemSlowPlayer::OnTouchPlayer(Player& player) { player.SlowDown(kSlowKey, kSlowRating); }

void ItemSlowPlayer::OnTimeOut() {
  if (Player* player = _target.Get()) player->RecoverSpeed(kSlowKey);
}

}  // namespace drovelGame
