#pragma once

namespace drovelGame {

// The debug presets of test mode: a rich, far-advanced player and test-friendly tables, in
// memory only (nothing is stored).
class GameTest {
 public:
  static constexpr int kRecordLevel = 6;
  static constexpr int kTestLevel = 99;

  // Applies the presets after the stored state is loaded.
  static void Init();
};

}  // namespace drovelGame
