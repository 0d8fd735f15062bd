#pragma once

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/battle/venom/VenomCommon.h"

namespace engine {
class GameObject;
}

namespace drovelGame {

// A virus that releases small spawners from its head: after 5 s a burst of six, one every half
// second, and again after another 5 s. The smallest spawners release nothing, and none are
// released while the spawner is in the lowest fifth of the screen. Its body faces away from
// where it flies.
class VenomSpawner : public VenomCommon {
 public:
  // Template fields of the base, "Body" and "Head".
  static void Register(engine::ComponentRegistry& registry);

  engine::Ref<engine::GameObject> Body;
  engine::Ref<engine::GameObject> Head;

  void Update() override;
  void InitState(const BallVO& ballVO) override;
  void Pause() override;
  void Continue() override;
  void KeepOwnSortingOrders(LayeredSortingOrders& orders) override;
  // Only the inner part turns.
  void SetRotate() override;
  void SetMovingPos(engine::Vec3 step) override;
  void OnDie() override;

  virtual void SpawnChildren();
  virtual void SpawnChild();
  // In the lowest fifth of the screen.
  bool checkBounds() const;

  bool IsSpawning() const { return m_spawningSeq.IsActive(); }

 private:
  void StopSpawning();

  float _spawnPeriod = 5;
  int _divideID = 16;
  float _spawningTimeInterval = 0.5f;
  int _spawnCount = 6;
  int _spawnPeriodCount = 2;
  float _spawningSpeed = 1;
  float _preMoveSpeed = 1;
  float _spawnRandomAngle = 45;
  bool _isSpawningPaused = false;
  engine::Sequence m_preMoveSeq;
  engine::Sequence m_spawningSeq;
};

}  // namespace drovelGame
