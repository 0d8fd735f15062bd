/*
 * Prepares a level's data and later sets its waves going. SetLevelData first settles the revive
 * limit, then hands the current level's row to the level builder that WireGame plugs in; that
 * builder initialises the same BallManger that Start sets going a second later. The two steps
 * share nothing but GameGlobalData and that manager, so SetLevelData has to come before Start.
 */
#include "game/flow/GameProxy.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/timing/TimerScheduler.h"
#include "game/battle/BallManger.h"
#include "game/core/ConfigTables.h"
#include "game/core/GameGlobalData.h"
#include "game/core/Proxys.h"
#include "game/services/AnalyzeSdk.h"

#include <charconv>

namespace drovelGame {
namespace {

// Any other value gets one revive, including a parsed A/B number that matches no enumerator.
int ReviveCountMaxOf(ReviveState type) {
  switch (type) {
    case ReviveState::UnLimite:
      return 99999;
    case ReviveState::Three:
      return 3;
    default:
      return 1;
  }
}

}  // namespace

GameProxy::GameProxy() : Proxy(Proxys::GAMING), _ballMgr(BallManger::Instance()) {}

void GameProxy::SetLevelData() {
  if (GameGlobalData::GameTest == GameTestState::NoTest) {
    const std::string value = AnalyzeSdk::Instance().GetABTestKey(GameGlobalData::REVIVE_STATE_KEY);
    if (!value.empty()) {
      int parsed = 0;
      const char* end = value.data() + value.size();
      auto [last, error] = std::from_chars(value.data(), end, parsed);
      // The whole text must be a number: "3" is taken, while "3x" stops early and leaves
      // ReviveType as it was.
      if (error == std::errc() && last == end) {
        GameGlobalData::ReviveType = static_cast<ReviveState>(parsed);
      } else {
        engine::log::Warn("A/B value of {} is not an integer: {}", GameGlobalData::REVIVE_STATE_KEY, value);
      }
    }
    GameGlobalData::ReviveCountMax = ReviveCountMaxOf(GameGlobalData::ReviveType);
  }

  ConfigTables& tables = ConfigTables::Instance();
  const int level = GameGlobalData::CurLevel;
  // CurLevel is a zero-based row index, so 10 rows allow 0 to 9. Outside that, the previous
  // LevelType stays.
  if (level < 0 || level >= tables.LevelRowCount()) {
    engine::log::Error("levelJson is null:{}", level);
    return;
  }
  GameGlobalData::LevelType = tables.LevelRowType(level);
  tables.InitLevel(level);
}

void GameProxy::Start() {
  engine::World* world = engine::World::Current();
  if (!world) return;
  // The level facade lives for the whole run, longer than any timer; a level left within the second
  // releases nothing.
  world->timers().Once(
      1.f,
      [ballMgr = &_ballMgr] {
        if (GameGlobalData::GameState == GameState::Gaming) ballMgr->Start();
      },
      engine::Owner::World());
}

}  // namespace drovelGame
