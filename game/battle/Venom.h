#pragma once

namespace drovelGame {

// A virus's kind (the Venom table's Type); it selects the virus's template and class.
enum class Venom {
  Common = 0,
  Healer = 1,
  Slower = 2,
  Spawner = 3,
  Tracker = 4,
  Rengenerationer = 5,
  Splasher = 6,
  Sprinter = 7,
  Blaster = 8,
  Obstacle = 9,
  Teamer = 10,
  Copy = 11,
};

}  // namespace drovelGame
