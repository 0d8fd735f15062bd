/*
 * Holds the shared bullet damage factor at 2 while the booster runs and writes 1 back at the end.
 * SmallBullet::SetPropter reads the flag set with it to choose an enhanced sprite.
 */
#include "game/battle/boosters/BattleItemEnhanceBulletDamage.h"

#include "game/core/BattleItemPrefsData.h"

namespace drovelGame {

void BattleItemEnhanceBulletDamage::TimeOut() {
  BattleItemBase::TimeOut();
  if (BattleItemPrefsData* data = BattleItemPrefsData::Loaded()) {
    data->BattleEnhanceBulletDamageFactor = 1;
    data->BattleIsPlayerBulletEnhanced = false;
  }
}

void BattleItemEnhanceBulletDamage::Employ() {
  BattleItemBase::Employ();
  if (BattleItemPrefsData* data = BattleItemPrefsData::Loaded()) {
    data->BattleEnhanceBulletDamageFactor = kDamageFactor;
    data->BattleIsPlayerBulletEnhanced = true;
  }
}

}  // namespace drovelGame
