/*
 * Each handler writes the shared scale factor before it raises the event, so listeners that read
 * it find the new value.
 */
#include "game/battle/ItemExpandVenom.h"

#include "game/core/GameGlobalData.h"

namespace drovelGame {

void ItemExpandVenom::OnTouchPlayer(Player& player) {
  (void)player;
  GameGlobalData::ExpandVenomScaleFactor = kScaleFactor;
  EventOnGetExpandVenomItem.Raise();
}

void ItemExpandVenom::OnTimeOut() {
  GameGlobalData::ExpandVenomScaleFactor = 1;
  EventOnGetExpandVenomItem.Raise();
}

}  // namespace drovelGame
