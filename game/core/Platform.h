#pragma once

namespace drovelGame {

enum class RuntimePlatform { Android, IPhonePlayer, Desktop };

// The platform the game runs on, set by the executable and by tests; the desktop until set.
class Platform {
 public:
  static RuntimePlatform Current() { return current_; }
  static void Set(RuntimePlatform platform) { current_ = platform; }
  static bool IsIOS() { return current_ == RuntimePlatform::IPhonePlayer; }

 private:
  static inline RuntimePlatform current_ = RuntimePlatform::Desktop;
};

}  // namespace drovelGame
