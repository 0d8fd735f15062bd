/*
 * Puts the booster's fire speed and bullet multiplier into the shared booster data and then
 * switches the leader to the Super shooter. TimeOut undoes both, unless another source of fire
 * speed is still active.
 */
#include "game/battle/boosters/BattleItemFastFireRate.h"

#include "game/core/BattleItemPrefsData.h"
#include "game/battle/PlayerManager.h"
#include "game/core/GameGlobalData.h"

namespace drovelGame {

void BattleItemFastFireRate::TimeOut() {
  BattleItemBase::TimeOut();
  if (BattleItemPrefsData* data = BattleItemPrefsData::Loaded()) {
    data->BattleItemAddfirespeed = 0;
    data->BattleItemBullettimes = 1;
  }
  // The booster's own values are already back to 0 and 1 here, so a gun that stays on Super no
  // longer draws on them.
  PlayerManager& player = PlayerManager::Instance();
  // The fast-fire pickup may still run; then the gun stays fast with the pickup's factors.
  if (GameGlobalData::Addfirespeed != 0) {
    player.ChangeLeaderShooter(ShooterType::Super, true, true);
  } else {
    player.ChangeLeaderShooter(ShooterType::Change, false, player.IsLeaderTouch());
  }
}

void BattleItemFastFireRate::Employ() {
  BattleItemBase::Employ();
  if (BattleItemPrefsData* data = BattleItemPrefsData::Loaded()) {
    data->BattleItemAddfirespeed = kAddFireSpeed;
    data->BattleItemBullettimes = kBulletTimes;
  }
  PlayerManager::Instance().ChangeLeaderShooter(ShooterType::Super, true, true);
}

}  // namespace drovelGame
