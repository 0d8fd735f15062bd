#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/mvc/Mediator.h"
#include "game/battle/GameItemManager.h"
#include "game/battle/items/ItemBase.h"
#include "game/core/ResPath.h"
#include "game/economy/DailyTaskHandle.h"
#include "tests/game/battle/craft/CraftFixture.h"
#include "tests/game/GameFixture.h"
#include "tests/game/NotificationRecorder.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace drovelGame::testing {

// Counts the progress each daily task kind was given.
class CountingTasks : public DailyTaskHandle {
 public:
  explicit CountingTasks(std::map<DailyTaskType, int>& progress) : progress_(progress) {}
  void AddProgress(DailyTaskType type, int count) override { progress_[type] += count; }

 private:
  std::map<DailyTaskType, int>& progress_;
};

// The play field's layers in an empty scene during play (Gaming), the real pickup spawner and pool,
// the craft with a counting main gun (0.1 s between shots) and no side weapon, and counts of the
// HUD announcements and the daily-task progress. Pickups are touched through the physics step: a
// pickup dropped onto the craft is touched in the next frame.
class PickupFixture : public GameFixture {
 protected:
  PickupFixture() {
    Singleton<ShooterManager>::Install(std::make_unique<CountingShooters>(shots));
    Singleton<DailyTaskHandle>::Install(std::make_unique<CountingTasks>(tasks));
    GameJson& tables = GameJson::Instance();
    tables.FireSpeedJson.Assign({{10, "1"}});
    tables.FirePowerJson.Assign({{"5", "1"}});
    UIViewManager::Instance().Init();
    ApplicationFacade::Instance().RegisterMediator(RecordNotifications(
        "PICKUP_GAINS", {Mediators::BATTLE_GAIN_ITEM}, [this](const engine::mvc::Notification&) { ++gains; }));
    GameGlobalData::GameState = GameState::Gaming;
  }

  Player& Craft(engine::Vec2 at = {0, -6}) {
    Player* spawned = PlayerManager::Instance().LeaderSpawn();
    EXPECT_NE(spawned, nullptr);
    Player& craft = *spawned;
    craft.transform().SetLocalPosition({at.x, at.y, 0});
    return craft;
  }

  // A pickup of `type` launched at `pos` as a virus moving along `normal` drops it.
  static ItemBase* Drop(CoinManager::Type type, engine::Vec2 pos, engine::Vec2 normal = {0, 1}) {
    CoinManager::Instance().Sqawn(pos, type, normal, false);
    return Newest(type);
  }
  // The pickup of `type` last launched.
  static ItemBase* Newest(CoinManager::Type type) {
    ItemBase* found = nullptr;
    for (GameItem* item : GameItemManager::Instance().Items(PathOf(type))) {
      auto* pickup = dynamic_cast<ItemBase*>(item);
      if (pickup && !pickup->IsDirty()) found = pickup;
    }
    return found;
  }
  static std::string PathOf(CoinManager::Type type) { return ResPath::ITEM_LIST[static_cast<size_t>(type) - 1]; }

  // Drops a pickup onto the craft and runs the frame in which the craft touches it.
  ItemBase* Touch(CoinManager::Type type, const Player& craft) {
    ItemBase* pickup = Drop(type, craft.transform().localPosition().xy());
    world.StepFrames(1);
    return pickup;
  }

  static bool IsParked(const GameItem& item) {
    const engine::Vec3 at = item.transform().localPosition();
    return at.x == 5000 && at.y == 5000;
  }

  // The screen pixel over a world point of the field (the reference screen, 100 pixels a unit).
  static engine::Vec2 Pixel(float x, float y) { return {540 + x * 100, 960 + y * 100}; }
  void Press(float x, float y) {
    world.input().PressFinger(Pixel(x, y));
    world.StepFrames(1);
  }
  void Release() {
    world.input().ReleaseFinger();
    world.StepFrames(1);
  }
  engine::log::Capture log;
  ShotLog shots;
  int gains = 0;
  std::map<DailyTaskType, int> tasks;
};

}  // namespace drovelGame::testing
