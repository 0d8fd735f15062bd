#pragma once

#include "game/core/Singleton.h"

#include <map>
#include <string>

namespace drovelGame {

// Calls to the Android side.
class SdkUtils : public Singleton<SdkUtils> {
 public:
  // The advertising identifier.
  virtual std::string GetGaID() { return {}; }
  // The activity's attribution call with a milestone's token.
  virtual void AdjustTrackEvent(const std::string& eventName) { (void)eventName; }
  // The same with parameters, which reach the activity as two empty arrays.
  virtual void AdjustTrackEventParam(const std::string& eventName, const std::map<std::string, std::string>& dic) {
    (void)eventName;
    (void)dic;
  }

 protected:
  SdkUtils() = default;
};

}  // namespace drovelGame
