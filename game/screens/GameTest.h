#pragma once

namespace drovelGame {

// The debug presets of test mode.
class GameTest {
 public:
  // Applies the presets after the stored state is loaded.
  static void Init() {}
};

}  // namespace drovelGame
