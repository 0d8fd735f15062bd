#pragma once

#include "game/core/Singleton.h"
#include "game/core/config/ConfigRecords.h"
#include "game/core/config/GameJson.h"

namespace drovelGame {

// What start-up and the game flow need of the config tables (GameJson): loading them, and the
// Level table's rows. Tests stand in for it with rows of their own.
class ConfigTables : public Singleton<ConfigTables> {
 public:
  // Loads every table (start-up); a missing or malformed table fails with a message naming it.
  virtual ConfigLoadResult Init();
  // Loads the "TestWeapon" table (start-up in test mode).
  virtual void InitTest();
  virtual int LevelRowCount() const;
  // The `Type` of Level row `row`, 0 <= row < LevelRowCount().
  virtual LevelType LevelRowType(int row) const;
  // Builds the level of Level row `curLevel` (BallManger::Init), 0 <= curLevel < LevelRowCount().
  virtual void InitLevel(int curLevel);

  // The battle builds levels; the start-up wiring hands its builder over (null: none, logged).
  using LevelBuilder = void (*)(int curLevel, const LevelStruct& row);
  static void UseLevelBuilder(LevelBuilder builder) { levelBuilder_ = builder; }

 protected:
  ConfigTables() = default;

 private:
  static inline LevelBuilder levelBuilder_ = nullptr;
};

}  // namespace drovelGame
