/*
 * Sets the global fire-speed and bullet factors for the effect and switches the leader's gun to
 * the Super shooter, then undoes both unless the booster still needs that gun.
 */
#include "game/battle/items/ItemFastFireRate.h"

#include "game/battle/PlayerManager.h"
#include "game/core/BattleItemPrefsData.h"
#include "game/core/GameGlobalData.h"

namespace drovelGame {

void ItemFastFireRate::OnTouchPlayer(Player& player) {
  (void)player;
  GameGlobalData::Addfirespeed = kAddFireSpeed;
  GameGlobalData::Bullettimes = kBulletTimes;
  PlayerManager::Instance().ChangeLeaderShooter(ShooterType::Super, true, true);
}

void ItemFastFireRate::OnTimeOut() {
  GameGlobalData::Addfirespeed = 0;
  GameGlobalData::Bullettimes = 1;
  PlayerManager& players = PlayerManager::Instance();
  // The fast-fire booster may still run: then the gun stays fast with the booster's factors.
  const BattleItemPrefsData* booster = BattleItemPrefsData::Loaded();
  // Without loaded booster data, or with a stored fire speed of 0, no booster counts as running
  // and the gun goes back with the leader's current touch state.
  if (booster && booster->BattleItemAddfirespeed != 0) {
    players.ChangeLeaderShooter(ShooterType::Super, true, true);
  } else {
    players.ChangeLeaderShooter(ShooterType::Change, false, players.IsLeaderTouch());
  }
}

}  // namespace drovelGame
