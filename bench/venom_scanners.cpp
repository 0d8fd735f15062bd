/*
 * Times single frames of a battle field whose viruses act on each other. The setup resets the
 * process-wide game state, loads the tables, spawns walls and craft, then releases a grid of 100
 * viruses and lets them run 30 frames before timing starts. Each iteration reports its own clock
 * reading for one world frame, so the upkeep between frames is not counted. At the end the heal
 * links are counted and the global state is reset again.
 */
#include "engine/core/World.h"
#include "game/battle/PlayerManager.h"
#include "game/battle/venom/VenomCommon.h"
#include "game/battle/craft/Player.h"
#include "game/battle/level/LevelBase.h"
#include "game/battle/venom/VenomHealer.h"
#include "game/battle/venom/VenomSlower.h"
#include "game/core/GameGlobalData.h"
#include "game/core/Singleton.h"
#include "game/core/UIViewManager.h"
#include "game/core/config/GameJson.h"
#include "game/flow/GameComponents.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

namespace {

using drovelGame::GameGlobalData;
using drovelGame::VenomCommon;

// Venom rows of the smallest plain virus, healer and slower.
constexpr int kPlain = 1;
constexpr int kHealer = 6;
constexpr int kSlower = 11;

drovelGame::BallVO Record(int venomId, float hitCount, engine::Vec3 at) {
  // Ids count from 1 and the table from 0, so the healer's id 6 reads element 5.
  const drovelGame::VenomStruct& row = drovelGame::GameJson::Instance().VenomJson[venomId - 1];
  drovelGame::BallVO record;
  record.BallID = venomId;
  record.Type = row.Type;
  record.DivideCount = row.DivideCount;
  record.MoveSpeed = static_cast<float>(row.MoveSpeed);
  record.Scale = static_cast<float>(row.Scale);
  record.ShowValue = row.ShowValue;
  record.HitCount = hitCount;
  record.InitPos = at;
  return record;
}

// One frame of a field full of scanning viruses: 30 healers and 30 slowers among 40 damaged plain
// viruses, all flying and bouncing off the walls, with the craft in the middle of them, so that
// every scanner finds something, links heal and lines follow every frame (budget: 1.5 ms a frame).
void BM_FieldOfScanningViruses(benchmark::State& state) {
  // The library may call this function several times while it settles the iteration count, so each
  // call has to start from fresh singletons and defaults.
  drovelGame::Singletons::ResetAll();
  GameGlobalData::ResetToDefaults();
  drovelGame::RegisterGameComponents();
  engine::World world;
  // A fixed seed starts the world's random sequence at the same point in each run, which keeps
  // runs comparable.
  world.random().Seed(11);
  if (!drovelGame::GameJson::Instance().Load()) state.SkipWithError("the config tables did not load");
  drovelGame::UIViewManager::Instance().Init();
  world.Instantiate("GameObject/Wall/PlayWalls");
  GameGlobalData::BallRedValue = 100;
  GameGlobalData::GameState = drovelGame::GameState::Gaming;
  GameGlobalData::IsHurt = true;  // touching viruses fail nothing
  drovelGame::Player* craft = drovelGame::PlayerManager::Instance().LeaderSpawn();
  if (craft) craft->transform().SetLocalPosition({0, -1, 0});

  engine::Transform* field =
      drovelGame::UIViewManager::Instance().GetLayerTran(drovelGame::UIViewManager::LAYER_SPRITE);
  std::vector<VenomCommon*> plain;
  auto release = [&](int venomId, float hitCount, int index) {
    // Ten columns one unit apart and rows 1.6 apart: index 37 lands at x = 7 - 4.5 = 2.5 and y = 3
    // * 1.6 - 6 = -1.2, close to the craft's height.
    const engine::Vec3 at{static_cast<float>(index % 10) - 4.5f, static_cast<float>(index / 10) * 1.6f - 6, 0};
    const drovelGame::BallVO record = Record(venomId, hitCount, at);
    engine::GameObject* object = world.Instantiate(drovelGame::LevelBase::GetVenomPath(record.Type));
    auto* venom = object ? object->GetComponent<VenomCommon>() : nullptr;
    // The cast gives both returns the type VenomCommon*; a bare nullptr would make the lambda's
    // deduced return types conflict.
    if (!venom) return static_cast<VenomCommon*>(nullptr);
    // The count of links at the end walks the children of this layer, so a virus parented
    // elsewhere would be missed.
    venom->SetParent(field);
    venom->Spawn(record);
    return venom;
  };
  for (int i = 0; i < 100; ++i) {
    // The last digit picks the kind: 0 to 2 healer, 3 to 5 slower, 6 to 9 plain, which spreads the
    // kinds over every row in the ratio 30, 30, 40.
    const int kind = i % 10 < 3 ? kHealer : i % 10 < 6 ? kSlower : kPlain;
    if (VenomCommon* venom = release(kind, 1000, i); venom && kind == kPlain) plain.push_back(venom);
  }
  auto damage = [&] {
    for (VenomCommon* venom : plain) venom->SetHP(100);
  };
  world.StepFrames(30);

  int frame = 0;
  for (auto _ : state) {
    // This runs before the clock is read, so its cost stays out of the frame time.
    if (++frame % 60 == 0) damage();  // healed viruses are damaged again, so the links keep coming
    const auto start = std::chrono::steady_clock::now();
    world.StepFrames(1);
    const auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
  }
  // A snapshot after the last frame, not a sum over the run; it shows whether the healers were
  // still linked to something.
  int links = 0;
  for (const auto& child : field->gameObject().children()) {
    if (const auto* healer = child->GetComponent<drovelGame::VenomHealer>())
      links += static_cast<int>(healer->Links().size());
  }
  state.counters["heal_links"] = links;
  drovelGame::Singletons::ResetAll();
  drovelGame::GameJson::Instance().Reset();
  GameGlobalData::ResetToDefaults();
}
BENCHMARK(BM_FieldOfScanningViruses)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
