#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "game/battle/Weapon.h"

namespace drovelGame {

// The thunder coil: both copies turn on every tick, and the turn's animation calls Fire at the moment
// of the shot; only the left copy shoots.
class ThunderWeapon : public Weapon {
 public:
  static constexpr const char* ANIM_SCALE = "anim_weapon_5_rotate";

  engine::Ref<engine::Animator> anim;  // template data

  void Awake() override;
  using Weapon::Init;
  void Init(int index, PlayerVO& vo, engine::Transform* mount) override;
  // No first delay: the shot timer starts at once.
  void SetShooting(bool isShooting) override;
  void OnComplete() override;
  void Fire();

 private:
  int _index = 0;
};

}  // namespace drovelGame
