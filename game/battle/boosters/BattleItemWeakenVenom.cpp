/*
 * Sets the shared virus speed factor to 0.2 on Employ and back to 1 on TimeOut; without loaded
 * data the factor is left alone.
 */
#include "game/battle/boosters/BattleItemWeakenVenom.h"

#include "game/core/BattleItemPrefsData.h"

namespace drovelGame {

void BattleItemWeakenVenom::TimeOut() {
  BattleItemBase::TimeOut();
  if (BattleItemPrefsData* data = BattleItemPrefsData::Loaded()) data->BattleItemWeakenVenomSpeedFactor = 1;
}

void BattleItemWeakenVenom::Employ() {
  BattleItemBase::Employ();
  if (BattleItemPrefsData* data = BattleItemPrefsData::Loaded()) data->BattleItemWeakenVenomSpeedFactor = kSpeedFactor;
}

}  // namespace drovelGame
