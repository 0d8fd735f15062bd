#pragma once

#include "game/core/BulletType.h"
#include "game/battle/Shooter.h"

#include <string>

namespace drovelGame {

// Side weapon 4: two bolts per shot, zig-zagging up from +45 and -45 degrees.
class ShooterThunder : public Shooter {
 public:
  static constexpr float kStartAngle = 45;

  void Fire() override;
  void Operation(const ShooterVO& vo) override;

 private:
  float _scale = 0;
  float _netScale = 0;
  BulletType _type = BulletType::Thunder;
  std::string _path = "GameObject/Bullet/bullet_weapon5";
};

}  // namespace drovelGame
