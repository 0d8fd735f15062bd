/*
 * Raises the global EnhanceVenomSpeedFactor to 1.5 for the effect and returns it to the neutral 1.
 */
#include "game/battle/items/ItemEnhanceVenom.h"

#include "game/core/GameGlobalData.h"

namespace drovelGame {

void ItemEnhanceVenom::OnTouchPlayer(Player& player) {
  (void)player;
  GameGlobalData::EnhanceVenomSpeedFactor = kSpeedFactor;
}

void ItemEnhanceVenom::OnTimeOut() { GameGlobalData::EnhanceVenomSpeedFactor = 1; }

}  // namespace drovelGame
