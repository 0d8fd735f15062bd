#pragma once

#include "engine/util/Clock.h"

namespace drovelGame {

// The clock the game reads the current time from: the device's clock unless another is in use.
class GameClock {
 public:
  static const engine::Clock& Get();
  // The caller keeps `clock` alive while it is in use; null returns to the device's clock.
  static void Use(const engine::Clock* clock);
};

}  // namespace drovelGame
