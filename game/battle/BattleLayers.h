#pragma once

namespace engine {
class Physics2D;
}

namespace drovelGame {

// The play field's physics layers and which of them meet; the templates carry these numbers.
// Walls and the revive wave stay on the default layer; the craft has its own, so that the viruses
// that sense it scan for it alone.
//   bullets   meet viruses and obstacles, nothing else (not each other, not the walls or craft);
//   viruses   meet walls, the craft, obstacles and bullets, not each other;
//   obstacles meet what viruses meet, and viruses;
//   the craft meets what it met on the default layer: viruses, obstacles, walls and pickups;
//   pickups meet the walls and the craft only.
class BattleLayers {
 public:
  static constexpr int Default = 0;
  static constexpr int Venom = 8;
  static constexpr int Bullet = 9;
  static constexpr int Obstacle = 10;
  static constexpr int Player = 11;
  static constexpr int Pickup = 12;

  // Names the layers and sets the whole matrix for them. Run once, at start-up.
  static void Apply(engine::Physics2D& physics);
};

}  // namespace drovelGame
