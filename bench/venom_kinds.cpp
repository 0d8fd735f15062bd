#include "engine/core/World.h"
#include "game/battle/BallManger.h"
#include "game/battle/BattleLayers.h"
#include "game/battle/PlayerManager.h"
#include "game/battle/craft/Player.h"
#include "game/battle/level/LevelBase.h"
#include "game/battle/venom/VenomCommon.h"
#include "game/battle/venom/VenomCopy.h"
#include "game/battle/venom/VenomHealer.h"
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

// Venom rows: the smallest plain virus and the next, a healer, a slower, and a spawner and a copier
// of split level 3.
constexpr int kPlain = 1;
constexpr int kHealer = 6;
constexpr int kSlower = 11;
constexpr int kSpawner = 18;
constexpr int kCopier = 58;

// The play field with its walls and layers during play, the real tables, an empty level facade and
// the craft at `craftY`, which touching viruses do not hurt.
class VenomField {
 public:
  VenomField(benchmark::State& state, unsigned seed, float craftY) {
    drovelGame::Singletons::ResetAll();
    GameGlobalData::ResetToDefaults();
    drovelGame::RegisterGameComponents();
    drovelGame::BattleLayers::Apply(world.physics());
    world.random().Seed(seed);
    if (!drovelGame::GameJson::Instance().Load()) state.SkipWithError("the config tables did not load");
    drovelGame::UIViewManager::Instance().Init();
    drovelGame::BallManger::Instance().Init(0, drovelGame::LevelStruct{});
    world.Instantiate("GameObject/Wall/PlayWalls");
    GameGlobalData::BallRedValue = 100;
    GameGlobalData::GameState = drovelGame::GameState::Gaming;
    GameGlobalData::IsHurt = true;
    if (drovelGame::Player* craft = drovelGame::PlayerManager::Instance().LeaderSpawn()) {
      craft->transform().SetLocalPosition({0, craftY, 0});
    }
    field = drovelGame::UIViewManager::Instance().GetLayerTran(drovelGame::UIViewManager::LAYER_SPRITE);
  }
  ~VenomField() {
    drovelGame::Singletons::ResetAll();
    drovelGame::GameJson::Instance().Reset();
    GameGlobalData::ResetToDefaults();
  }

  // A virus of the row `venomId` with `hitCount` hits let out at `at`.
  VenomCommon* Release(int venomId, float hitCount, engine::Vec3 at) {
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
    engine::GameObject* object = world.Instantiate(drovelGame::LevelBase::GetVenomPath(record.Type));
    auto* venom = object ? object->GetComponent<VenomCommon>() : nullptr;
    if (!venom) return nullptr;
    venom->SetParent(field);
    venom->Spawn(record);
    return venom;
  }

  // One frame, timed as the benchmark's iteration; the times kept for the median and the worst.
  void TimedFrame(benchmark::State& state) {
    const auto start = std::chrono::steady_clock::now();
    world.StepFrames(1);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(seconds);
    times_.push_back(seconds);
  }
  void ReportFrames(benchmark::State& state) {
    std::sort(times_.begin(), times_.end());
    if (times_.empty()) return;
    state.counters["median_ms"] = times_[times_.size() / 2] * 1e3;
    state.counters["worst_ms"] = times_.back() * 1e3;
  }

  engine::World world;
  engine::Transform* field = nullptr;

 private:
  std::vector<double> times_;
};

// A field full of scanning viruses: 30 healers and 30 slowers among 40 damaged plain viruses, all
// flying and bouncing off the walls, with the craft in the middle of them, so that every scanner
// finds something, links heal and lines follow every frame (budget: 1.5 ms a frame).
void BM_FieldOfScanningViruses(benchmark::State& state) {
  VenomField field(state, 11, -1);
  std::vector<VenomCommon*> plain;
  for (int i = 0; i < 100; ++i) {
    const int kind = i % 10 < 3 ? kHealer : i % 10 < 6 ? kSlower : kPlain;
    const engine::Vec3 at{static_cast<float>(i % 10) - 4.5f, static_cast<float>(i / 10) * 1.6f - 6, 0};
    if (VenomCommon* venom = field.Release(kind, 1000, at); venom && kind == kPlain) plain.push_back(venom);
  }
  field.world.StepFrames(30);

  int frame = 0;
  for (auto _ : state) {
    if (++frame % 60 == 0) {
      for (VenomCommon* venom : plain) venom->SetHP(100);  // damaged again, so the links keep coming
    }
    field.TimedFrame(state);
  }
  field.ReportFrames(state);
  int links = 0;
  for (const auto& child : field.field->gameObject().children()) {
    if (const auto* healer = child->GetComponent<drovelGame::VenomHealer>())
      links += static_cast<int>(healer->Links().size());
  }
  state.counters["heal_links"] = links;
}
BENCHMARK(BM_FieldOfScanningViruses)->UseManualTime()->Unit(benchmark::kMicrosecond);

// 10 spawners and 10 copiers let out at once among 40 small viruses for the copiers to swallow, all
// flying and bouncing, for the 20 s in which the spawners release both of their bursts (120
// children) and the copiers swallow and copy over and over (level-play target: worst under 1 ms).
void BM_SpawnersAndCopiersAtOnce(benchmark::State& state) {
  VenomField field(state, 17, -6);
  for (int i = 0; i < 60; ++i) {
    const engine::Vec3 at{static_cast<float>(i % 10) - 4.5f, static_cast<float>(i / 10) * 1.5f - 3, 0};
    field.Release(i < 10 ? kSpawner : i < 20 ? kCopier : kPlain + i % 2, 200, at);
  }
  for (auto _ : state) field.TimedFrame(state);
  field.ReportFrames(state);
  int viruses = 0, copiers = 0;
  for (const auto& child : field.field->gameObject().children()) {
    if (!child->activeSelf() || !child->GetComponent<VenomCommon>()) continue;
    ++viruses;
    if (child->GetComponent<drovelGame::VenomCopy>()) ++copiers;
  }
  state.counters["viruses"] = viruses;
  state.counters["copiers"] = copiers;
}
BENCHMARK(BM_SpawnersAndCopiersAtOnce)->UseManualTime()->Iterations(60 * 20)->Unit(benchmark::kMicrosecond);

}  // namespace
