#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/battle/BulletType.h"

namespace drovelGame {

// The base of every bullet: what a virus reads of a bullet that hit it. The kinds and the pool
// fill in the behaviour.
class Bullet : public engine::Component {
 public:
  bool isDirty = false;  // parked in the pool
  BulletType type = BulletType::SmallBullet;
  engine::Vec3 stayPos;  // the local position after the frame's updates: the hit point

  float atk() const { return _atk; }
  // A kind's reaction to hitting a virus worth `ballValue`.
  virtual void OnTriggerLogic(float ballValue) { (void)ballValue; }
  virtual void PlaySound() {}

 protected:
  float _atk = 0;
};

}  // namespace drovelGame
