/*
 * Passes each call on to the one GameJson instance and keeps no table data itself; building a
 * level goes to the installed builder.
 */
#include "game/core/ConfigTables.h"

#include "engine/core/Log.h"
#include "game/core/config/GameJson.h"

namespace drovelGame {

ConfigLoadResult ConfigTables::Init() { return GameJson::Instance().Init(); }

void ConfigTables::InitTest() { GameJson::Instance().InitTest(); }

int ConfigTables::LevelRowCount() const { return GameJson::Instance().LevelJson.Count(); }

LevelType ConfigTables::LevelRowType(int row) const {
  return static_cast<LevelType>(GameJson::Instance().LevelJson[row].Type);
}

void ConfigTables::InitLevel(int curLevel) {
  // The row is indexed only when a builder is there to take it.
  if (levelBuilder_) {
    levelBuilder_(curLevel, GameJson::Instance().LevelJson[curLevel]);
  } else {
    engine::log::Warn("no level builder for level {}", curLevel);
  }
}

}  // namespace drovelGame
