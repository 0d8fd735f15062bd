#include "engine/core/World.h"
#include "game/battle/BallManger.h"
#include "game/battle/BattleLayers.h"
#include "game/battle/PlayerManager.h"
#include "game/battle/craft/Player.h"
#include "game/battle/level/LevelBase.h"
#include "game/battle/venom/VenomCommon.h"
#include "game/battle/venom/VenomCopy.h"
#include "game/core/GameGlobalData.h"
#include "game/core/Singleton.h"
#include "game/core/UIViewManager.h"
#include "game/core/config/GameJson.h"
#include "game/flow/GameComponents.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

using drovelGame::GameGlobalData;
using drovelGame::VenomCommon;

// Venom rows: a spawner and a copier of split level 3, plain viruses of levels 1 and 2.
constexpr int kSpawner = 18;
constexpr int kCopier = 58;
constexpr int kPlain = 1;

drovelGame::BallVO Record(int venomId, float hitCount, engine::Vec3 at) {
  const drovelGame::VenomStruct& row = drovelGame::GameJson::Instance().VenomJson[venomId - 1];
  drovelGame::BallVO record;
  record.BallID = venomId;
  record.Type = row.Type;
  record.DivideCount = row.DivideCount;
  record.DivideID = row.DivideID;
  record.MoveSpeed = static_cast<float>(row.MoveSpeed);
  record.Scale = static_cast<float>(row.Scale);
  record.ShowValue = row.ShowValue;
  record.HitCount = hitCount;
  record.InitPos = at;
  return record;
}

// Frames of a field with 10 spawners and 10 copiers let out at once among 40 small viruses for the
// copiers to swallow, all flying and bouncing, for the 20 s in which the spawners release both of
// their bursts (120 children) and the copiers swallow and copy over and over; the median and the
// worst frame (level-play target: worst under 1 ms).
void BM_SpawnersAndCopiersAtOnce(benchmark::State& state) {
  drovelGame::Singletons::ResetAll();
  GameGlobalData::ResetToDefaults();
  drovelGame::RegisterGameComponents();
  engine::World world;
  drovelGame::BattleLayers::Apply(world.physics());
  world.random().Seed(17);
  if (!drovelGame::GameJson::Instance().Load()) state.SkipWithError("the config tables did not load");
  drovelGame::UIViewManager::Instance().Init();
  drovelGame::BallManger::Instance().Init(0, drovelGame::LevelStruct{});
  world.Instantiate("GameObject/Wall/PlayWalls");
  GameGlobalData::BallRedValue = 100;
  GameGlobalData::GameState = drovelGame::GameState::Gaming;
  GameGlobalData::IsHurt = true;  // touching viruses fail nothing
  if (drovelGame::Player* craft = drovelGame::PlayerManager::Instance().LeaderSpawn()) {
    craft->transform().SetLocalPosition({0, -6, 0});
  }

  engine::Transform* field =
      drovelGame::UIViewManager::Instance().GetLayerTran(drovelGame::UIViewManager::LAYER_SPRITE);
  auto release = [&](int venomId, int index) {
    const engine::Vec3 at{static_cast<float>(index % 10) - 4.5f, static_cast<float>(index / 10) * 1.5f - 3, 0};
    const drovelGame::BallVO record = Record(venomId, 200, at);
    engine::GameObject* object = world.Instantiate(drovelGame::LevelBase::GetVenomPath(record.Type));
    if (auto* venom = object ? object->GetComponent<VenomCommon>() : nullptr) {
      venom->SetParent(field);
      venom->Spawn(record);
    }
  };
  for (int i = 0; i < 60; ++i) release(i < 10 ? kSpawner : i < 20 ? kCopier : kPlain + i % 2, i);

  std::vector<double> times;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    world.StepFrames(1);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(seconds);
    times.push_back(seconds);
  }
  std::sort(times.begin(), times.end());
  if (!times.empty()) {
    state.counters["median_ms"] = times[times.size() / 2] * 1e3;
    state.counters["worst_ms"] = times.back() * 1e3;
  }
  int viruses = 0, copiers = 0;
  for (const auto& child : field->gameObject().children()) {
    if (!child->activeSelf() || !child->GetComponent<VenomCommon>()) continue;
    ++viruses;
    if (child->GetComponent<drovelGame::VenomCopy>()) ++copiers;
  }
  state.counters["viruses"] = viruses;
  state.counters["copiers"] = copiers;
  drovelGame::Singletons::ResetAll();
  drovelGame::GameJson::Instance().Reset();
  GameGlobalData::ResetToDefaults();
}
BENCHMARK(BM_SpawnersAndCopiersAtOnce)->UseManualTime()->Iterations(60 * 20)->Unit(benchmark::kMicrosecond);

}  // namespace
