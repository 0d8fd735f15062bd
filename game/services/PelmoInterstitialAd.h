#pragma once

#include "game/services/PelmoAd.h"

namespace drovelGame {

// The native side of the SDK's com.brenlo.ads.InterstitialAdListener: each call reaches its
// callback when one is set.
class PelmoInterstitialListenerProxy : public engine::JavaListener {
 public:
  static constexpr const char* kInterface = "com.brenlo.ads.InterstitialAdListener";

  void OnJavaCall(const std::string& method, const engine::JavaArgs& args) override;

  AdCallback onAdLoaded;
  AdErrorCallback onAdError;
  AdCallback onAdClick;
  AdCallback onAdShow;
  AdCallback onAdClose;
};

// An interstitial of the ad SDK (com.brenlo.ads.PelmoInterstitialAd) for one placement.
class PelmoInterstitialAd : public PelmoAd {
 public:
  static constexpr const char* kClass = "com.brenlo.ads.PelmoInterstitialAd";

  PelmoInterstitialAd(engine::AndroidBridge& bridge, const std::string& placementID);

  // Hands the callbacks as they are now to a new listener of the Java object.
  void registCallBack();
  void showAd() { Post("show"); }

  AdCallback CallBack_AdLoad;
  AdErrorCallback CallBack_AdError;
  AdCallback CallBack_AdClick;
  AdCallback CallBack_AdClose;
  AdCallback CallBack_AdShow;
};

}  // namespace drovelGame
