#pragma once

namespace drovelGame {

// Owned booster counts and the live booster factors.
class BattleItemPrefsData {
 public:
  // Loads the stored counts.
  void InitLoadData() {}
};

}  // namespace drovelGame
