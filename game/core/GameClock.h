#pragma once

#include "engine/util/Clock.h"

#include <memory>

namespace drovelGame {

// The one clock the game reads the date from: the device's clock unless another is installed
// (tests and headless runs install a ManualClock). Read and installed on the main thread.
class GameClock {
 public:
  static engine::Clock& Get();
  // Takes ownership; null brings back the device's clock.
  static void Set(std::unique_ptr<engine::Clock> clock);
};

}  // namespace drovelGame
