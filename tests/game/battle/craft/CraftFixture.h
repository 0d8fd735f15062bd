#pragma once

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/mvc/Mediator.h"
#include "game/battle/CoinManager.h"
#include "game/battle/PlayerManager.h"
#include "game/battle/Shooter.h"
#include "game/battle/ShooterManager.h"
#include "game/battle/craft/Player.h"
#include "game/core/ApplicationFacade.h"
#include "game/flow/GameComponents.h"
#include "game/core/GameGlobalData.h"
#include "game/core/Mediators.h"
#include "game/core/Singleton.h"
#include "game/core/UIViewManager.h"
#include "game/core/config/GameJson.h"
#include "tests/game/GameFixture.h"
#include "tests/game/NotificationRecorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace drovelGame::testing {

// What the stand-in patterns were asked to do, shared by all of them.
struct ShotLog {
  std::vector<ShooterVO> spawned;  // one record per pattern made
  int operations = 0;              // parameters taken, the first ones of each pattern included
  int shots = 0;
};

// A pattern that counts its shots and waits 0.1 s between them.
class CountingShooter : public Shooter {
 public:
  explicit CountingShooter(ShotLog& log) : log_(log) {}
  void Fire() override { ++log_.shots; }
  void Operation(const ShooterVO&) override {
    _distance = 0.1f;
    ++log_.operations;
  }

 private:
  ShotLog& log_;
};

class CountingShooters : public ShooterManager {
 public:
  explicit CountingShooters(ShotLog& log) : log_(log) {}
  std::unique_ptr<Shooter> Spawn(const ShooterVO& vo, engine::Transform* parent) override {
    log_.spawned.push_back(vo);
    auto shooter = std::make_unique<CountingShooter>(log_);
    shooter->Init(vo, parent);
    return shooter;
  }

 private:
  ShotLog& log_;
};

struct Drop {
  engine::Vec2 pos;
  CoinManager::Type type;
  engine::Vec2 dir;
  bool isPlayer;
};

class RecordingDrops : public CoinManager {
 public:
  explicit RecordingDrops(std::vector<Drop>& drops) : drops_(drops) {}
  void Sqawn(engine::Vec2 pos, Type type, engine::Vec2 dir, bool isPlayer) override {
    drops_.push_back({pos, type, dir, isPlayer});
  }

 private:
  std::vector<Drop>& drops_;
};

// The play field's layers in an empty scene at the reference screen (100 pixels per world unit,
// the field's centre at pixel (540, 960)), small upgrade tables, counting fire patterns, and the
// craft spawned on the idle field.
class CraftFixture : public GameFixture {
 protected:
  CraftFixture() {
    Singleton<ShooterManager>::Install(std::make_unique<CountingShooters>(shots));
    Singleton<CoinManager>::Install(std::make_unique<RecordingDrops>(drops));
    UseTables();
    UIViewManager::Instance().Init();
    ApplicationFacade::Instance().RegisterMediator(
        RecordNotifications("CRAFT_NOTICES", {Mediators::BATTLE_GAMING_MARK, Mediators::BATTLE_ROLE_BEHIT},
                            [this](const engine::mvc::Notification& notification) {
                              std::string line = notification.GetName();
                              if (line == Mediators::BATTLE_GAMING_MARK)
                                line += notification.GetBody().AsBool() ? " true" : " false";
                              notices.push_back(line);
                            }));
  }

  // Fire speed 10 and 25 bullets, powers "5" and "2K"; weapon rows whose stats tell the levels
  // apart: level n has FireScale_k = k + n / 10 and FirePower_k = "<k><n>".
  static void UseTables() {
    GameJson& tables = GameJson::Instance();
    tables.FireSpeedJson.Assign({{10, "1"}, {25, "2"}});
    tables.FirePowerJson.Assign({{"5", "1"}, {"2K", "2"}});
    std::vector<WeaponStruct> weapons(5);
    for (int id = 0; id < 5; ++id) {
      weapons[id].FireDistance = 1.5 + id;
      weapons[id].BulletSpeed = 7 + id;
      weapons[id].FireDistanceOffset = id == 0 ? 1 : 0;
      weapons[id].LevelMax = {4, 3};
    }
    tables.WeaponJson.Assign(weapons);
    std::vector<WeaponLevelStruct> levels(4);
    for (int n = 0; n < 4; ++n) {
      WeaponLevelStruct& row = levels[n];
      const double tenth = n / 10.0;
      const std::string level = std::to_string(n);
      row.FireScale_1 = 1 + tenth;
      row.FirePower_1 = "1" + level;
      row.FireDistance_2 = 2 + tenth;
      row.FirePower_2 = "2" + level;
      row.FireWide_3 = 3 + tenth;
      row.FirePower_3 = "3" + level;
      row.FireScale_4 = 4 + tenth;
      row.FirePower_4 = "4" + level;
      row.FireScale_5 = 5 + tenth;
      row.FireNetScale_5 = 50 + tenth;
      row.FirePower_5 = "5" + level;
    }
    tables.WeaponLevelJson.Assign(levels);
  }

  Player& Spawn() {
    Player* player = PlayerManager::Instance().LeaderSpawn();
    EXPECT_NE(player, nullptr);
    return *player;
  }

  // The screen pixel over a world point of the field.
  static engine::Vec2 Pixel(float x, float y) { return {540 + x * 100, 960 + y * 100}; }

  void Press(float x, float y) {
    world.input().PressFinger(Pixel(x, y));
    world.StepFrames(1);
  }
  void MoveTo(float x, float y) {
    world.input().MoveFinger(Pixel(x, y));
    world.StepFrames(1);
  }
  void Release() {
    world.input().ReleaseFinger();
    world.StepFrames(1);
  }
  engine::log::Capture log;
  ShotLog shots;
  std::vector<Drop> drops;
  std::vector<std::string> notices;
};

}  // namespace drovelGame::testing
