#pragma once

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/battle/BallManger.h"
#include "game/battle/BattleLayers.h"
#include "game/battle/BulletManager.h"
#include "game/battle/EffectManager.h"
#include "game/battle/IEffectAction.h"
#include "game/battle/ShooterManager.h"
#include "game/flow/GameComponents.h"
#include "game/core/GameGlobalData.h"
#include "game/core/Singleton.h"
#include "game/core/UIViewManager.h"
#include "game/core/config/GameJson.h"
#include "tests/game/GameFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace drovelGame::testing {

// Where the hit effects were placed, by effect key.
struct EffectSpawn {
  unsigned key;
  engine::Vec3 position;
  engine::Vec3 scale;
};

class RecordingEffect : public IEffectAction {
 public:
  RecordingEffect(unsigned key, std::vector<EffectSpawn>& spawns) : key_(key), spawns_(spawns) {}
  void Spawn(engine::Vec3 position) override { spawns_.push_back({key_, position, {1, 1, 1}}); }
  void Spawn(engine::Vec3 position, engine::Vec3 scale) override { spawns_.push_back({key_, position, scale}); }
  void Spawn(engine::Vec3 position, engine::Vec3 scale, int) override { Spawn(position, scale); }
  void Clean() override {}

 private:
  unsigned key_;
  std::vector<EffectSpawn>& spawns_;
};

// A level whose first virus is whatever the test says.
class TargetBall : public BallManger {
 public:
  engine::Transform* GetBarrierTran() override { return target ? &target->transform() : nullptr; }
  engine::GameObject* target = nullptr;
};

// The play field's layers in an empty scene, recording hit effects, a level with a settable first
// virus, and a muzzle to shoot from.
class BulletsFixture : public GameFixture {
 protected:
  BulletsFixture() {
    BattleLayers::Apply(world.physics());
    auto ball = std::make_unique<TargetBall>();
    this->ball = ball.get();
    Singleton<BallManger>::Install(std::move(ball));
    UIViewManager::Instance().Init();
    for (unsigned key : {3u, 5u}) {
      EffectManager::Instance().AddEffAction(key, std::make_unique<RecordingEffect>(key, effects));
    }
    muzzle = world.CreateObject("ShooterPos");
    muzzle->transform().SetPosition({0, -2, 0});
  }

  BulletManager& pool() { return BulletManager::Instance(); }

  // Bullets of the kind that are in use.
  int InUse(BulletType type) {
    int count = 0;
    for (Bullet* bullet : pool().Pool(type)) count += bullet->isDirty ? 0 : 1;
    return count;
  }

  static bool IsParked(const Bullet& bullet) {
    const engine::Vec3 at = bullet.transform().localPosition();
    return bullet.isDirty && at.x == 5000 && at.y == 5000;
  }

  void Seconds(double seconds) { world.StepSeconds(seconds); }
  engine::log::Capture log;
  TargetBall* ball = nullptr;
  std::vector<EffectSpawn> effects;
  engine::GameObject* muzzle = nullptr;
};

}  // namespace drovelGame::testing
