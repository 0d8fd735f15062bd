#pragma once

#include "engine/core/World.h"
#include "engine/store/KeyValueStore.h"
#include "game/core/GameGlobalData.h"
#include "game/core/PlayerPrefs.h"
#include "game/core/Singleton.h"
#include "game/core/config/GameJson.h"
#include "game/core/language/LanguageConfig.h"
#include "game/flow/GameComponents.h"

#include <gtest/gtest.h>

namespace drovelGame::testing {

// What every game test starts from and leaves behind: the singletons, the loaded tables, the texts
// and the globals at their defaults, the player state on a fresh store in memory, the game's
// components registered, and an empty world that outlives the reset at the end.
class GameFixture : public ::testing::Test {
 protected:
  GameFixture() {
    ResetGameState();
    PlayerPrefs::Use(&store);
    RegisterGameComponents();
  }
  ~GameFixture() override {
    ResetGameState();
    PlayerPrefs::Use(nullptr);
  }

  engine::World world;
  engine::KeyValueStore store{":memory:"};

 private:
  static void ResetGameState() {
    Singletons::ResetAll();
    GameJson::Instance().Reset();
    LanguageConfig::ResetToDefaults();
    GameGlobalData::ResetToDefaults();
  }
};

}  // namespace drovelGame::testing
