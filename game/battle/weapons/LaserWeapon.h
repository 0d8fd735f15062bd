#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/battle/Weapon.h"
#include "game/widgets/AnimatorWidget.h"

namespace drovelGame {

// A laser with a pointer on the mount; only the left copy fires. No weapon id carries it today.
class LaserWeapon : public Weapon {
 public:
  static constexpr const char* ANIM_NAME = "anim_weapon_3_point";
  static constexpr const char* IDEL = "Idel";
  static constexpr float POINT_REST_SCALE = 0.2f;

  engine::Ref<AnimatorWidget> anim;                // template data
  engine::Ref<engine::GameObject> shooterThunder;  // hidden on the right copy
  engine::Ref<engine::GameObject> point;

  using Weapon::Init;
  void Init(int index, PlayerVO& vo, engine::Transform* mount) override;
  void SetShooting(bool isShooting) override;

 private:
  void StartPointing();
  void Clean();

  int _index = 0;
};

}  // namespace drovelGame
