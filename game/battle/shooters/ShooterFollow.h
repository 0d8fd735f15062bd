#pragma once

#include "game/core/BulletType.h"
#include "game/battle/Shooter.h"

namespace drovelGame {

// Side weapon 3: one homing rocket per shot.
class ShooterFollow : public Shooter {
 public:
  static constexpr const char* PATH = "GameObject/Bullet/bullet_weapon4";

  void Fire() override;
  void Operation(const ShooterVO& vo) override;

 private:
  BulletType _type = BulletType::Rocket;
  float _scale = 0;
};

}  // namespace drovelGame
