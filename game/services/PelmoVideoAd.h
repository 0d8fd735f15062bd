#pragma once

#include "game/services/PelmoAd.h"

#include <memory>

namespace drovelGame {

// The native side of the SDK's com.brenlo.ads.RewardedVideoAdListener: each call reaches its
// callback when one is set.
class PelmoVideoListenerProxy : public engine::JavaListener {
 public:
  static constexpr const char* kInterface = "com.brenlo.ads.RewardedVideoAdListener";

  void OnJavaCall(const std::string& method, const engine::JavaArgs& args) override;

  AdCallback onAdLoaded;
  AdErrorCallback onAdError;
  AdCallback onVideoReward;
  AdCallback onAdClick;
  AdCallback onAdShow;
  AdCallback onAdClose;
  AdCallback onVideoPlayStart;
};

// The ad SDK's one rewarded video (com.brenlo.ads.PelmoRewardedVideoAd).
class PelmoVideoAd : public PelmoAd {
 public:
  static constexpr const char* kClass = "com.brenlo.ads.PelmoRewardedVideoAd";

  // The one video while any holder keeps it: made for the placement of the first call, and the
  // same object for later calls whatever placement they name.
  static std::shared_ptr<PelmoVideoAd> getInstance(engine::AndroidBridge& bridge, const std::string& placementID);

  // Hands the callbacks as they are now to a new listener of the Java object.
  void registCallBack();
  // The Java show answers whether it started; nothing waits for that.
  void showAd() { Post("show", true); }

  AdCallback CallBack_AdLoad;
  AdErrorCallback CallBack_AdError;
  AdCallback CallBack_AdReward;
  AdCallback CallBack_AdClick;
  AdCallback CallBack_AdClose;
  AdCallback CallBack_AdStart;
  AdCallback CallBack_AdShow;

 private:
  PelmoVideoAd(engine::AndroidBridge& bridge, const std::string& placementID);
};

}  // namespace drovelGame
