#pragma once

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/mvc/Mediator.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/store/KeyValueStore.h"
#include "game/battle/BallManger.h"
#include "game/battle/BattleLayers.h"
#include "game/battle/Bullet.h"
#include "game/battle/CoinManager.h"
#include "game/battle/ItemDropManager.h"
#include "game/battle/venom/VenomCommon.h"
#include "game/widgets/TextMesh.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/Commands.h"
#include "game/flow/GameComponents.h"
#include "game/core/GameGlobalData.h"
#include "game/core/Mediators.h"
#include "game/core/PlayerPrefs.h"
#include "game/core/ResPath.h"
#include "game/core/Singleton.h"
#include "game/core/UIViewManager.h"
#include "game/core/config/GameJson.h"
#include "game/economy/CoinDataHandle.h"
#include "tests/game/GameFixture.h"
#include "tests/game/NotificationRecorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace drovelGame::testing {

// A bullet of a chosen kind and attack that remembers what the virus told it.
class TestBullet : public Bullet {
 public:
  void SetAtk(float atk) { _atk = atk; }
  void OnTriggerLogic(float ballValue) override { logic.push_back(ballValue); }
  std::vector<float> logic;
};

class FixedCoins : public CoinDataHandle {
 public:
  int coins = 2;
  void Init() override {}
  int GetCoinIndex() override { return coins; }
  float GetCoinLevelValue() override { return 1.5f; }
};

class FixedItemDrops : public ItemDropManager {
 public:
  int count = 0;
  std::vector<int> weights;
  int DropItemCount() override { return count; }
  std::vector<int> DropItemWeight() override { return weights; }
};

class PickupLog : public CoinManager {
 public:
  std::vector<Type> spawned;
  std::vector<std::pair<float, int>> floatCoins;  // value, coin count
  void Sqawn(engine::Vec2, Type type, engine::Vec2, bool) override { spawned.push_back(type); }
  void SpawnFloatCoin(float count, int coinIndex, engine::Vec2) override { floatCoins.emplace_back(count, coinIndex); }
};

// The play field with its walls and layers, the committed tables, a level facade ready for splits and
// stand-ins for the coin table, the drop rules and the pickups. The game state is left at Main
// so that the flow's command does not run on the notifications.
class VenomFixture : public GameFixture {
 protected:
  VenomFixture() {
    BattleLayers::Apply(world.physics());
    EXPECT_TRUE(GameJson::Instance().Load().ok);
    world.random().Seed(7);
    coins = Install<CoinDataHandle, FixedCoins>();
    drops = Install<ItemDropManager, FixedItemDrops>();
    pickups = Install<CoinManager, PickupLog>();
    UIViewManager::Instance().Init();
    ApplicationFacade::Instance().RegisterMediator(RecordNames(
        "VENOM_TEST_LISTENER", {Commands::GAME_PASS, Commands::GAME_FAIL, Mediators::BATTLE_SET_PROGRESS}, sent));
    BallManger::Instance().Init(0, LevelStruct{});  // no records: only the splits
    GameGlobalData::BallRedValue = 100;
    world.Instantiate("GameObject/Wall/PlayWalls");
    world.StepFrames(1);
  }

  template <class Base, class StandIn>
  StandIn* Install() {
    auto standIn = std::make_unique<StandIn>();
    StandIn* raw = standIn.get();
    Singleton<Base>::Install(std::move(standIn));
    return raw;
  }

  // A record of a Venom row with the given hits, at `at`.
  static BallVO Record(int venomId, float hitCount, engine::Vec3 at = {0, 6, 0}) {
    const VenomStruct& row = GameJson::Instance().VenomJson[venomId - 1];
    BallVO record;
    record.BallID = venomId;
    record.Type = row.Type;
    record.DivideCount = row.DivideCount;
    record.DivideID = row.DivideID;
    record.MoveSpeed = static_cast<float>(row.MoveSpeed);
    record.Scale = static_cast<float>(row.Scale);
    record.ShowValue = row.ShowValue;
    record.BombScale = static_cast<float>(row.BombScale);
    record.Shake = static_cast<float>(row.Shake);
    record.HitCount = hitCount;
    record.InitPos = at;
    return record;
  }

  // A plain virus from its template on the play field, released with `record`.
  VenomCommon* Release(const BallVO& record) {
    engine::GameObject* object = world.Instantiate(ResPath::VENOM_0);
    auto* venom = object->GetComponent<VenomCommon>();
    venom->SetParent(UIViewManager::Instance().GetLayerTran(UIViewManager::LAYER_SPRITE));
    venom->Spawn(record);
    return venom;
  }

  TestBullet& MakeBullet(BulletType type, float atk) {
    engine::GameObject* object = world.CreateObject("Bullet");
    auto* bullet = object->AddComponent<TestBullet>();
    bullet->type = type;
    bullet->SetAtk(atk);
    return *bullet;
  }

  // The active plain viruses on the play field.
  std::vector<VenomCommon*> OnField() const {
    std::vector<VenomCommon*> all;
    engine::Transform* field = UIViewManager::Instance().GetLayerTran(UIViewManager::LAYER_SPRITE);
    for (const auto& child : field->gameObject().children()) {
      auto* venom = child->GetComponent<VenomCommon>();
      if (venom && child->activeSelf()) all.push_back(venom);
    }
    return all;
  }

  static std::string Text(const VenomCommon& venom) {
    const engine::Transform* text = venom.transform().Find("Parent/HitText");
    return text ? text->gameObject().GetComponent<TextMesh>()->strValue() : "<none>";
  }

  // The angle of a velocity from straight up, in [0, 360).
  static float Heading(engine::Vec3 v) {
    const float degrees = std::atan2(-v.x, v.y) * engine::kRadToDeg;
    return degrees < 0 ? degrees + 360 : degrees;
  }
  FixedCoins* coins = nullptr;
  FixedItemDrops* drops = nullptr;
  PickupLog* pickups = nullptr;
  std::vector<std::string> sent;
};

}  // namespace drovelGame::testing
