#pragma once

namespace drovelGame {

// The fire pattern a gun uses. `Change` is the normal main gun and `Super` the fast-fire one;
// `Constant` has no pattern.
enum class ShooterType : int {
  Constant = 0,
  Change = 1,
  Super = 2,
  GreenBall = 3,
  Angle = 4,
  Laser = 5,
  Follow = 6,
  Thunder = 7,
  Defense = 8,
};

// The parameters of one gun, handed to its fire pattern. Copied by value everywhere.
struct ShooterVO {
  float FireBulletCount = 0;  // main gun: bullets per 0.8 s
  float FirePower = 0;        // attack of one bullet
  float FireSpeedMax = 0;     // main gun: shortest interval between shots, seconds
  float BulletMoveSpeed = 0;
  float FireScale = 0;           // size of the weapon's bullets, as each weapon reads it
  float NetScale = 0;            // thunder weapon: size of the net bomb
  float FireDistance = 0;        // side weapons: interval between shots, seconds
  float FireDistanceOffset = 0;  // side weapons: delay of the first shot, seconds
  float Dir = 0;                 // mount side: 1 left, -1 right
  bool IsInterval = false;       // side weapons: the first shot waits FireDistanceOffset
  float MoveDistance = 0;
  float AngleMin = 0;
  float AngleMax = 0;
  ShooterType Type = ShooterType::Constant;
};

}  // namespace drovelGame
