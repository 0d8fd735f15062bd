#pragma once

namespace drovelGame {

// Owned booster counts and the live booster factors.
class BattleItemPrefsData {
 public:
  // Loads the stored counts.
  void InitLoadData() {}

  int BattleItemAddfirespeed = 0;             // extra fire count of the fast-fire booster
  int BattleItemBullettimes = 1;              // fire count multiplier of the fast-fire booster
  bool BattleIsPlayerBulletEnhanced = false;  // enhanced main-gun sprites
};

}  // namespace drovelGame
