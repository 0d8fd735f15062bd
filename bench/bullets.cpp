#include "engine/core/World.h"
#include "game/battle/BattleLayers.h"
#include "game/battle/BulletManager.h"
#include "game/battle/ShooterManager.h"
#include "game/battle/craft/ShooterVO.h"
#include "game/flow/GameComponents.h"
#include "game/core/GameGlobalData.h"
#include "game/core/Singleton.h"
#include "game/core/UIViewManager.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

using drovelGame::BulletManager;
using drovelGame::BulletType;

int InFlight() {
  int count = 0;
  for (drovelGame::Bullet* bullet : BulletManager::Instance().Pool(BulletType::SmallBullet)) {
    count += bullet->isDirty ? 0 : 1;
  }
  return count;
}

// One frame of the play field with 300 main-gun bullets in flight, fed from the pool: every frame
// the gun tops the count up again from the bullets that came back (budget: 0.5 ms a frame).
void BM_BulletsInFlight(benchmark::State& state) {
  constexpr int kInFlight = 300;
  drovelGame::Singletons::ResetAll();
  drovelGame::GameGlobalData::ResetToDefaults();
  drovelGame::RegisterGameComponents();
  engine::World world;
  drovelGame::BattleLayers::Apply(world.physics());
  drovelGame::UIViewManager::Instance().Init();
  engine::GameObject* muzzle = world.CreateObject("ShooterPos");
  muzzle->transform().SetPosition({0, -6, 0});

  drovelGame::ShooterVO vo;
  vo.FireBulletCount = 220;
  vo.FireSpeedMax = 0.0357f;
  vo.FirePower = 1;
  vo.BulletMoveSpeed = 0.05f;  // slow bullets, so that many are in the air at once
  vo.Type = drovelGame::ShooterType::Change;
  std::unique_ptr<drovelGame::Shooter> gun = drovelGame::ShooterManager::Instance().Spawn(vo, &muzzle->transform());
  auto topUp = [&] {
    while (InFlight() < kInFlight) gun->Fire();
  };
  topUp();
  world.StepFrames(30);

  for (auto _ : state) {
    topUp();
    const auto start = std::chrono::steady_clock::now();
    world.StepFrames(1);
    const auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
  }
  state.counters["in_flight"] = InFlight();
  state.counters["pooled"] = static_cast<double>(BulletManager::Instance().Pool(BulletType::SmallBullet).size());
  drovelGame::Singletons::ResetAll();
  drovelGame::GameGlobalData::ResetToDefaults();
}
BENCHMARK(BM_BulletsInFlight)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
