#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/battle/Bullet.h"

namespace engine {
class ComponentRegistry;
}

namespace drovelGame {

// Side weapon 2's orb: circles the craft, its orbit widening from 0.8 to 3.6 units in the first
// second, hitting every virus it touches; only the pool's Clean ends it.
// Template fields: "bulletType", "trail".
class DefenseBullet : public Bullet {
 public:
  static constexpr float MAX_RADIUS = 3.6f;
  static constexpr float MIN_RADIUS = 0.8f;
  static constexpr float MAX_ANGLE = 360;
  static constexpr float MIN_ANGLE = 90;
  static void Register(engine::ComponentRegistry& registry);

  engine::Ref<engine::GameObject> trail;

  void Awake() override { AwakeInit(); }
  void Start() override;
  void Update() override;
  void Clean() override;

  // `speed` is the orbit's degrees per second; `dir` 1 starts left of the craft, -1 right.
  void SetProperty(float atk, float speed, float dir);

  float curRadius() const { return _curRadius; }
  float curAngle() const { return _curAngle; }

 private:
  float _dir = 0;
  float _angle = 0;
  float _curAngle = MIN_ANGLE;
  float _curRadius = 0;
  float _time = 0;
  engine::Ref<engine::GameObject> _target;
};

}  // namespace drovelGame
