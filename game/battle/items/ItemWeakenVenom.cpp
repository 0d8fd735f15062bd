/*
 * Lowers WeakenVenomSpeedFactor to 0.2 for the effect, separately from the factor that
 * ItemEnhanceVenom sets.
 */
#include "game/battle/items/ItemWeakenVenom.h"

#include "game/core/GameGlobalData.h"

namespace drovelGame {

void ItemWeakenVenom::OnTouchPlayer(Player& player) {
  (void)player;
  GameGlobalData::WeakenVenomSpeedFactor = kSpeedFactor;
}

void ItemWeakenVenom::OnTimeOut() { GameGlobalData::WeakenVenomSpeedFactor = 1; }

}  // namespace drovelGame
