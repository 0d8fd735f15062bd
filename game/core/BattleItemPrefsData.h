#pragma once

#include <map>

namespace drovelGame {

// The owned booster counts, stored under "BattleItem" + id, and the live factors of the running
// boosters, which the guns, bullets and viruses read. A factor differs from its neutral value only
// while its booster's effect runs.
class BattleItemPrefsData {
 public:
  int BattleItemAddfirespeed = 0;              // extra fire count of the fast-fire booster
  int BattleItemBullettimes = 1;               // fire count multiplier of the fast-fire booster
  float BattleItemWeakenVenomSpeedFactor = 1;  // virus speed factor
  int BattleEnhanceBulletDamageFactor = 1;     // bullet damage factor
  bool BattleIsPlayerBulletEnhanced = false;   // enhanced bullet sprites
  int BattleItemLimitTimes = 2;                // boosters usable per level (the HUD enforces it)
  std::map<int, int> OwnBattleItemDic;         // owned count per booster id of the table

  // The object GameGlobalData holds; null until start-up made it.
  static BattleItemPrefsData* Loaded();

  // Start-up: one count per row of the BattleItem table, and the gift flag. A stored count that
  // is not a non-negative int counts as 0.
  void InitLoadData();
  // Adds `number` (negative to spend) to the count of a table id, never below 0, and stores it.
  void SaveOwnBattleItem(int itemId, int number);
  // 0 for an id without a table row.
  int GetOwnBattleItem(int itemId) const;
  void ConsumeItemNums(int itemId);

  // The one-off gift of boosters was given; setting it stores "IsGiveProps" at once.
  bool IsGiveProps() const { return _isGiveProps; }
  void IsGiveProps(bool isGiveProps);

 private:
  bool _isGiveProps = false;
};

}  // namespace drovelGame
