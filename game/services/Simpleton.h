#pragma once

#include "game/services/AndroidUiThread.h"

#include "engine/platform/AndroidBridge.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace drovelGame {

// The simplified API of the ad SDK (the static Java class com.brenlo.ads.simple.Simpleton),
// addressed by placement id. The Java side is static; this wrapper is an object so that its
// callbacks and listeners live exactly as long as the backend that owns it. The activity is read
// once, when it is made.
class Simpleton {
 public:
  static constexpr const char* kClass = "com.brenlo.ads.simple.Simpleton";
  static constexpr const char* PelmoDefaultScence = "pelmo_default";

  using TypedCallback = std::function<void(const std::string& adType, const std::string& id)>;

  // The native side of com.brenlo.ads.PelmoSDKInitListener.
  class PelmoSDKInitListenerProxy : public engine::JavaListener {
   public:
    static constexpr const char* kInterface = "com.brenlo.ads.PelmoSDKInitListener";
    void OnJavaCall(const std::string& method, const engine::JavaArgs& args) override;

    std::function<void()> onInitSuccess;
    std::function<void(const std::string& message)> onInitFailed;
  };

  // The native side of com.brenlo.ads.simple.SimpletonListener; each call is written to the SDK's
  // log before its callback runs.
  class SimpletonListenerProxy : public engine::JavaListener {
   public:
    static constexpr const char* kInterface = "com.brenlo.ads.simple.SimpletonListener";
    void OnJavaCall(const std::string& method, const engine::JavaArgs& args) override;

    std::function<void(const std::string& message)> log;
    TypedCallback onAdLoadSucceed;
    TypedCallback onAdShown;
    TypedCallback onAdClicked;
    std::function<void(const std::string& id)> onVideoCompleteRewarded;
    TypedCallback onAdLoadError;  // (adType, errorMessage)
    TypedCallback onAdClosed;
  };

  explicit Simpleton(engine::AndroidBridge& bridge);

  // The listener is kept while this wrapper lives.
  void init(const std::string& appkey, const std::string& appsecret,
            std::shared_ptr<PelmoSDKInitListenerProxy> initListener);
  void AndroidLogE(const std::string& message);
  // Hands the six callbacks as they are now to a new listener of the SDK.
  void registCallBack();
  void logMode();

  // Each id is announced to the SDK, in order.
  void initBannerAd(const std::vector<std::string>& ids) { Announce("initBannerAd", ids); }
  void initInterstitialAd(const std::vector<std::string>& ids) { Announce("initInterstitialAd", ids); }
  void initRewardedVideoAd(const std::vector<std::string>& ids) { Announce("initRewardedVideoAd", ids); }
  void initFloatVideoAd(const std::vector<std::string>& ids) { Announce("initFloatVideoAd", ids); }

  // On the UI thread.
  void showBannerAd(const std::string& id, const std::string& scene = PelmoDefaultScence) {
    OnUiThread("showBannerAd", {id, scene});
  }
  void showInterstitialAd(const std::string& id, const std::string& scene = PelmoDefaultScence) {
    OnUiThread("showInterstitialAd", {id, scene});
  }
  void showVideoAd(const std::string& id, const std::string& scene = PelmoDefaultScence) {
    OnUiThread("showVideoAd", {id, scene});
  }
  void showFloatVideoAd(const std::string& id, const std::string& scene) {
    OnUiThread("showFloatVideoAd", {id, scene});
  }
  void hideBannerAd(const std::string& id) { OnUiThread("hideBannerAd", {id}); }
  void hideFloatVideoAd(const std::string& id) { OnUiThread("hideFloatVideoAd", {id}); }

  // Asked on the calling thread.
  bool IsLoadedAd(const std::string& id);
  void RunOnUIThread(std::function<void()> task) { uiThread_.Post(std::move(task)); }
  static std::string CurrentThread();

  TypedCallback callback_adload;
  std::function<void(const std::string& id)> callback_reward;
  TypedCallback callback_shown;
  TypedCallback callback_clicked;
  TypedCallback callback_error;  // (adType, message)
  TypedCallback callback_closed;

 private:
  void Announce(const char* method, const std::vector<std::string>& ids);
  void OnUiThread(const char* method, engine::JavaArgs args);

  engine::AndroidBridge& bridge_;
  engine::JavaObject activity_;
  std::shared_ptr<PelmoSDKInitListenerProxy> initListener_;
  std::shared_ptr<SimpletonListenerProxy> listener_;
  AndroidUiThread uiThread_;
};

}  // namespace drovelGame
