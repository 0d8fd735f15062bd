#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/battle/Bullet.h"
#include "game/core/GameGlobalData.h"

namespace engine {
class ComponentRegistry;
}

namespace drovelGame {

// Side weapon 3's homing rocket: it waits half a second on the mount, climbs to a tenth of its
// speed, then turns toward the first virus on the field while speeding up. Its damage is its
// bomb's: a hit drops a bomb and ends the rocket. Template field: "bulletType".
class RockBullet : public Bullet {
 public:
  static constexpr float DELAYTIME = 0.5f;
  static constexpr float kBandHalfHeight =
      GameGlobalData::SCENE_HEIGHT_HALF;  // the rocket ends once outside |y| < this
  static void Register(engine::ComponentRegistry& registry);

  enum class State { None, StateStart, StateClimb, Moving };

  void Awake() override { AwakeInit(); }
  void Update() override;
  void OnTriggerLogic(float ballValue) override;
  void Clean() override;

  void SetProperty(float atk, float scale, float speed);
  // Starts the wait on the mount; `dir` is not read.
  void StartFollow(float dir = 0);

  State state() const { return _logicAction; }
  float curSpeed() const { return _curSpeed; }
  engine::GameObject* follow() const { return _follow.Get(); }

 private:
  void StepStart(float dt);
  void StepClimb(float dt);
  void StepMoving(float dt);
  void MoveForward(float distance);
  // The first virus on the field, or none.
  static engine::GameObject* FindTarget();
  void Bombing();

  float _curTime = 0;
  float _speedOffset = 0;
  State _logicAction = State::None;
  engine::Ref<engine::GameObject> _follow;
  float _curSpeed = 0;
  float _bombAtk = 0;
  float _bombScale = 0;
};

}  // namespace drovelGame
