/*
 * Passes attribution events, with or without parameters, straight to the SdkUtils singleton;
 * nothing is checked, kept or returned here.
 */
#include "game/services/AdjustSdk.h"

#include "game/services/SdkUtils.h"

namespace drovelGame {

void AdjustSdk::TrackEvent(const std::string& eventName) { SdkUtils::Instance().AdjustTrackEvent(eventName); }

void AdjustSdk::TrackEventParam(const std::string& eventName, const std::map<std::string, std::string>& dic) {
  SdkUtils::Instance().AdjustTrackEventParam(eventName, dic);
}

}  // namespace drovelGame
