#pragma once

#include "engine/platform/Platform.h"

namespace drovelGame {

// The platform the game runs on, set by the executable and by tests; the desktop until set.
class GamePlatform {
 public:
  static engine::Platform Current() { return current_; }
  static void Set(engine::Platform platform) { current_ = platform; }
  static bool IsIOS() { return current_ == engine::Platform::IOS; }

 private:
  static inline engine::Platform current_ = engine::Platform::Desktop;
};

}  // namespace drovelGame
