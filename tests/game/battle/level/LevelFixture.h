#pragma once

#include "engine/core/ComponentRegistry.h"
#include "TestPaths.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/mvc/Mediator.h"
#include "engine/store/KeyValueStore.h"
#include "game/battle/BallManger.h"
#include "game/battle/ItemDropManager.h"
#include "game/battle/venom/VenomCommon.h"
#include "game/battle/level/LevelCoomon.h"
#include "game/core/ApplicationFacade.h"
#include "game/flow/GameComponents.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GamePlatform.h"
#include "game/core/Mediators.h"
#include "game/core/PlayerPrefs.h"
#include "game/core/Singleton.h"
#include "game/core/UIViewManager.h"
#include "game/core/config/GameJson.h"
#include "game/economy/CoinDataHandle.h"
#include "tests/game/GameFixture.h"
#include "tests/game/NotificationRecorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace drovelGame::testing {

class FixedDrops : public ItemDropManager {
 public:
  int count = 0;
  int DropItemCount() override { return count; }
};

class CountingCoinData : public CoinDataHandle {
 public:
  int inits = 0;
  void Init() override { ++inits; }
};

// A plain virus that counts what the level asks of it.
class RecordingVenom : public VenomCommon {
 public:
  int pauses = 0, continues = 0, cleans = 0;
  void Pause() override {
    ++pauses;
    VenomCommon::Pause();
  }
  void Continue() override {
    ++continues;
    VenomCommon::Continue();
  }
  void Clean() override {
    ++cleans;
    VenomCommon::Clean();
  }
};

// A world with the play field's layers, the committed config tables and stand-ins for the drop
// rules and the coin table. Levels use the level facade as the game flow does.
class LevelFixture : public GameFixture {
 protected:
  LevelFixture() {
    engine::ComponentRegistry::Instance().Register<RecordingVenom>("RecordingVenom");
    EXPECT_TRUE(GameJson::Instance().Load().ok);
    world.random().Seed(20240607);
    auto dropsStandIn = std::make_unique<FixedDrops>();
    drops = dropsStandIn.get();
    Singleton<ItemDropManager>::Install(std::move(dropsStandIn));
    auto coinStandIn = std::make_unique<CountingCoinData>();
    coinData = coinStandIn.get();
    Singleton<CoinDataHandle>::Install(std::move(coinStandIn));
    UIViewManager::Instance().Init();
    ApplicationFacade::Instance().RegisterMediator(RecordNotifications(
        "TIP_WATCHER", {Mediators::BATTLE_VIEW_BOSSTPIS}, [this](const engine::mvc::Notification& notification) {
          tips.push_back(notification.GetBody().AsBool(false));
        }));
    world.StepFrames(1);  // a frame time for the spawn timer's period
  }
  ~LevelFixture() override {
    GamePlatform::Set(engine::Platform::Desktop);
    if (!savedRoots_.empty()) engine::Resources::SetRoots(savedRoots_);
  }

  // Viruses of the plain kind count their calls (RecordingVenom).
  void UseRecordingVenoms() {
    savedRoots_ = engine::Resources::Roots();
    std::vector<std::string> roots{std::string(TEST_FIXTURE_DIR) + "/level"};
    roots.insert(roots.end(), savedRoots_.begin(), savedRoots_.end());
    engine::Resources::SetRoots(roots);
  }

  // A level whose viruses all need one hit: with a damage per second of 0.1 every hit-count range
  // is [1, 1], so the rounds hold ceil(20 %), ceil(30 %) and ceil(50 %) of `totalHp` viruses.
  LevelStruct OneHitLevel(const std::string& totalHp, int type = 0, int showBound = 100) {
    FireSpeedStruct speed;
    speed.Count = 1;
    GameJson::Instance().FireSpeedJson.Assign({speed});
    FirePowerStruct power;
    power.Power = "0.1";
    GameJson::Instance().FirePowerJson.Assign({power});
    BarrierCombineStruct combine;
    combine.TotalHp = totalHp;
    combine.CoinNum = 10;
    combine.VenomIDs = {1};
    combine.VenomWeights = {100};
    GameJson::Instance().BarrierCombineJson.Assign({combine});
    LevelStruct level;
    level.Type = type;
    level.CombineIDs = {1};
    level.InitPos = {1.5};
    level.ShowBound = showBound;
    return level;
  }

  BallManger& balls() { return BallManger::Instance(); }
  LevelCoomon& level() { return BallManger::Instance().levelCoomon(); }

  // Builds the level and starts the release between two frames, as the game flow does.
  void StartLevel(const LevelStruct& row, int curLevel = 0) {
    balls().Init(curLevel, row);
    balls().Start();
    framesSinceStart_ = 0;
  }

  // Steps frames until `seconds` have passed since StartLevel; the viruses on the field then.
  int OnFieldAt(double seconds) {
    while (framesSinceStart_ < static_cast<long long>(seconds * 60.0 + 1e-6)) {
      world.StepFrames(1);
      ++framesSinceStart_;
    }
    return OnField();
  }
  struct Sample {
    double seconds;
    int onField;
  };
  // Viruses on the field at each of the times since StartLevel, in order.
  void ExpectTimeline(const std::vector<Sample>& samples) {
    for (const Sample& sample : samples) {
      EXPECT_EQ(OnFieldAt(sample.seconds), sample.onField) << "at " << sample.seconds << " s";
    }
  }
  int OnField() { return static_cast<int>(balls().GetBarrierTrans().size()); }

  std::vector<RecordingVenom*> PooledVenoms() const {
    std::vector<RecordingVenom*> all;
    engine::GameObject& field = UIViewManager::Instance().GetLayerTran(UIViewManager::LAYER_SPRITE)->gameObject();
    for (const auto& child : field.children()) {
      if (auto* venom = child->GetComponent<RecordingVenom>()) all.push_back(venom);
    }
    return all;
  }
  FixedDrops* drops = nullptr;
  CountingCoinData* coinData = nullptr;
  std::vector<bool> tips;

 private:
  long long framesSinceStart_ = 0;
  std::vector<std::string> savedRoots_;
};

}  // namespace drovelGame::testing
