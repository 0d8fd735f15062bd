/*
 * Raises the bullet count in a copy of the settings and leaves the rate and row arithmetic to the
 * base gun.
 */
#include "game/battle/shooters/ShooterSuper.h"

#include "game/core/BattleItemPrefsData.h"
#include "game/core/GameGlobalData.h"

#include <algorithm>

namespace drovelGame {

void ShooterSuper::Operation(const ShooterVO& vo) {
  using GD = GameGlobalData;
  const BattleItemPrefsData* booster = GD::BattleItemData.get();
  const int boosterTimes = booster ? booster->BattleItemBullettimes : 1;
  const int boosterExtra = booster ? booster->BattleItemAddfirespeed : 0;
  ShooterVO raised = vo;
  // The larger value wins: a count of 4 doubled is 8, but a sum of 10 below makes it 10.
  raised.FireBulletCount =
      std::max(vo.FireBulletCount * static_cast<float>(GD::Bullettimes) * static_cast<float>(boosterTimes),
               static_cast<float>(GD::Addfirespeed + boosterExtra));
  ShooterChange::Operation(raised);
}

float ShooterSuper::GetFireMul() const {
  // Level 12 gives 7; from level 71 on, the floor of 2.1 holds.
  return std::max(static_cast<float>(GameGlobalData::ActualFireSpeedLevel()) / -12.f + 8, 2.1f);
}

}  // namespace drovelGame
