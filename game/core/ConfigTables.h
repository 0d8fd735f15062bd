#pragma once

#include "game/core/LevelType.h"
#include "game/core/Singleton.h"

namespace drovelGame {

// What start-up and the game flow need of the config tables: loading them, and the Level table's
// rows. Empty until the config tables are wired in: no rows, so every level start logs and builds
// nothing.
class ConfigTables : public Singleton<ConfigTables> {
 public:
  // Loads every table (start-up).
  virtual void Init() {}
  // Loads the "TestWeapon" table (start-up in test mode).
  virtual void InitTest() {}
  virtual int LevelRowCount() const { return 0; }
  // The `Type` of Level row `row`, 0 <= row < LevelRowCount().
  virtual LevelType LevelRowType(int row) const {
    (void)row;
    return LevelType::Common;
  }
  // Builds the level from its row: BallManger::Init(curLevel, Level row curLevel),
  // 0 <= curLevel < LevelRowCount().
  virtual void InitLevel(int curLevel) { (void)curLevel; }

 protected:
  ConfigTables() = default;
};

}  // namespace drovelGame
