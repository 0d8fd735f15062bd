#pragma once

#include "game/services/AdBase.h"
#include "game/services/AdMediationPlugin.h"

namespace drovelGame {

// The backend over an ad-mediation plugin, for an iOS build; the ad facade makes none of its
// kind. The plugin must outlive the backend.
class PelmoSdkIOS : public AdBase {
 public:
  // The plugin's location-less value for latitude and longitude.
  static constexpr double kNoLocation = 99999;

  explicit PelmoSdkIOS(AdMediationPlugin& plugin) : plugin_(plugin) {}

  void Init(const AdArgs& args) override;
  void LoadVideo(const std::string& id) override;
  void ShowVideo(const std::string& id, const std::string& scene) override;
  bool IsLoad(const std::string& id) override;

 private:
  AdMediationPlugin& plugin_;
};

}  // namespace drovelGame
