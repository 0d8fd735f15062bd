#include "engine/core/World.h"
#include "game/battle/BallManger.h"
#include "game/battle/level/LevelCoomon.h"
#include "game/core/GameGlobalData.h"
#include "game/core/Singleton.h"
#include "game/core/config/GameJson.h"

#include <benchmark/benchmark.h>

namespace {

using drovelGame::BallManger;
using drovelGame::GameGlobalData;
using drovelGame::GameJson;

// Building a late level at "GAME_START": generation, the records and the sure drops (budget: 2 ms).
// The upgrades are those a player typically has by level 900.
void BM_BuildLateLevel(benchmark::State& state) {
  const int levelIndex = static_cast<int>(state.range(0));
  engine::World world;
  GameJson& tables = GameJson::Instance();
  if (!tables.Load()) state.SkipWithError("the config tables did not load");
  GameGlobalData::FireSpeedLevel = 120;
  GameGlobalData::FirePowerLevel = 345;
  BallManger& balls = BallManger::Instance();
  const drovelGame::LevelStruct row = tables.LevelJson[levelIndex];
  for (auto _ : state) {
    balls.Init(levelIndex, row);
    benchmark::DoNotOptimize(balls.levelCoomon().DataList().data());
  }
  state.counters["viruses"] = static_cast<double>(balls.levelCoomon().DataList().size());
  drovelGame::Singletons::ResetAll();
  GameGlobalData::ResetToDefaults();
}
BENCHMARK(BM_BuildLateLevel)->Arg(899)->Unit(benchmark::kMicrosecond);

}  // namespace
