#pragma once

#include "engine/platform/AndroidBridge.h"
#include "game/services/AdBase.h"
#include "game/services/PelmoBannerAd.h"
#include "game/services/PelmoInterstitialAd.h"
#include "game/services/PelmoSdk.h"
#include "game/services/PelmoVideoAd.h"

#include <memory>

namespace drovelGame {

// The backend over the Android ad SDK with one Java object per ad kind, made for the first
// placement of each kind. The SDK names no placement in its reports, so each report carries the
// placement of its own kind's show: the one under way, else the last one asked, else none.
class PelmoSdkAndroid : public AdBase {
 public:
  // Over the game's bridge to the Java side (SdkUtils), or the one given.
  PelmoSdkAndroid();
  explicit PelmoSdkAndroid(engine::AndroidBridge& bridge);
  ~PelmoSdkAndroid() override;

  void Init(const AdArgs& args) override;
  void LoadBanner(const std::string& id) override;
  void LoadInterstitial(const std::string& id) override;
  void LoadVideo(const std::string& id) override;
  void ShowBanner(const std::string& id, const std::string& scene) override;
  void ShowInterstitial(const std::string& id, const std::string& scene) override;
  void ShowVideo(const std::string& id, const std::string& scene) override;
  void SetDebug(bool isDebug) override;

  // Shared with the SDK's threads, which report through it while this backend lives.
  struct Reports;

 private:
  void WireBanner(const std::string& id);
  void WireInterstitial(const std::string& id);
  void WireVideo(const std::string& id);

  engine::AndroidBridge& bridge_;
  PelmoSdk sdk_;
  std::shared_ptr<Reports> reports_;
  std::unique_ptr<PelmoBannerAd> _banner;
  std::unique_ptr<PelmoInterstitialAd> _interstitial;
  std::shared_ptr<PelmoVideoAd> _video;
};

}  // namespace drovelGame
