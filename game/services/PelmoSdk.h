#pragma once

#include "engine/platform/AndroidBridge.h"

#include <string>

namespace drovelGame {

// The ad SDK's start-up (com.brenlo.ads.PelmoSdk) and its log switch. The activity is read once,
// when the wrapper is made.
class PelmoSdk {
 public:
  static constexpr const char* CHANNEL_9APPS = "9apps";
  static constexpr const char* CHANNEL_GOOGLEPLAY = "gp";
  static constexpr const char* kClass = "com.brenlo.ads.PelmoSdk";
  static constexpr const char* kConsoleClass = "com.brenlo.debug.Console";

  explicit PelmoSdk(engine::AndroidBridge& bridge) : bridge_(bridge), activity_(bridge.CurrentActivity()) {}

  void init(const std::string& appkey, const std::string& appsecret, const std::string& appchannel) {
    bridge_.CallStatic(kClass, "init", {activity_, appkey, appsecret, appchannel});
  }
  // Switches the SDK's own log on.
  void debugMode() { bridge_.SetStaticField(kConsoleClass, "LOG_FLAG", true); }

 private:
  engine::AndroidBridge& bridge_;
  engine::JavaObject activity_;
};

}  // namespace drovelGame
