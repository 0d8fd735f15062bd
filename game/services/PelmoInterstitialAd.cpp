/*
 * Routes an interstitial's Java listener calls to the callbacks set on the wrapper, adding a close
 * report to the four that a banner has.
 */
#include "game/services/PelmoInterstitialAd.h"

namespace drovelGame {

void PelmoInterstitialListenerProxy::OnJavaCall(const std::string& method, const engine::JavaArgs& args) {
  if (method == "onAdLoaded" && onAdLoaded) {
    onAdLoaded();
  } else if (method == "onAdError" && onAdError) {
    // Arguments (3, "no fill") arrive as code 3 and that text; a missing message becomes an empty
    // one.
    onAdError(JavaIntArg(args, 0), JavaTextArg(args, 1));
  } else if (method == "onAdClick" && onAdClick) {
    onAdClick();
  } else if (method == "onAdShow" && onAdShow) {
    onAdShow();
  } else if (method == "onAdClose" && onAdClose) {
    onAdClose();
  }
}

PelmoInterstitialAd::PelmoInterstitialAd(engine::AndroidBridge& bridge, const std::string& placementID)
    : PelmoAd(bridge) {
  object_ = bridge_.New(kClass, {placementID});
}

void PelmoInterstitialAd::registCallBack() {
  // Each registration builds a fresh proxy, and Listen then drops the wrapper's hold on the
  // previous one.
  auto proxy = std::make_shared<PelmoInterstitialListenerProxy>();
  proxy->onAdLoaded = CallBack_AdLoad;
  proxy->onAdError = CallBack_AdError;
  proxy->onAdClick = CallBack_AdClick;
  proxy->onAdShow = CallBack_AdShow;
  proxy->onAdClose = CallBack_AdClose;
  Listen(PelmoInterstitialListenerProxy::kInterface, std::move(proxy));
}

}  // namespace drovelGame
