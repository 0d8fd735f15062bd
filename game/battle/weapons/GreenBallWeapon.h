#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/battle/Weapon.h"

namespace drovelGame {

// The boomerang: an idle boomerang spins on the mount and is hidden once thrown, until the weapon stops.
class GreenBallWeapon : public Weapon {
 public:
  static constexpr float IDLE_TURN_DEGREES = 200;
  static constexpr float IDLE_TURN_SECONDS = 0.5f;

  engine::Ref<engine::GameObject> tranBullet;  // template data: the idle boomerang

  using Weapon::Init;
  void Init(int index, PlayerVO& vo, engine::Transform* mount) override;
  void OnComplete() override;
  void TimerCancel() override;

 private:
  void TranBulletIdel();
};

}  // namespace drovelGame
