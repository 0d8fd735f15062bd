#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/timing/Timer.h"
#include "game/battle/Weapon.h"

namespace drovelGame {

// The homing rocket: the rocket on the mount is gone for two seconds after each launch (reloading).
class FollowRocketWeapon : public Weapon {
 public:
  static constexpr float SHOW_BULLET_DISTANCE = 2;

  engine::Ref<engine::GameObject> ObjRocket;  // template data: the rocket on the mount

  void OnComplete() override;
  void TimerCancel() override;

 private:
  void SetBulletActive();

  engine::Timer _showBulletTimer;
};

}  // namespace drovelGame
