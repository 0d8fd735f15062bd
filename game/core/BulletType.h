#pragma once

namespace drovelGame {

// A bullet's kind, also the key of its pool.
enum class BulletType {
  SmallBullet = 0,
  EnhancedSmallBullet = 1,
  GreenBall = 2,
  FireBall = 3,
  Lase = 4,
  Rocket = 5,
  RocketBomb = 6,
  Thunder = 7,
  ThunderBomb = 8,
  Boomerang = 9,
  DefenseBullet = 10,
};

}  // namespace drovelGame
