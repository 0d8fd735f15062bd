#pragma once

#include "game/core/Singleton.h"

#include <map>
#include <string>

namespace drovelGame {

// Hands attribution tokens to the Android side.
class AdjustSdk : public Singleton<AdjustSdk> {
 public:
  void TrackEvent(const std::string& eventName);
  void TrackEventParam(const std::string& eventName, const std::map<std::string, std::string>& dic);

 protected:
  AdjustSdk() = default;
};

}  // namespace drovelGame
