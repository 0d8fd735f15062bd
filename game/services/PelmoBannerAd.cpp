/*
 * Connects a banner's Java object to its C++ callbacks: registCallBack copies them into a proxy,
 * whose OnJavaCall picks one by method name.
 */
#include "game/services/PelmoBannerAd.h"

namespace drovelGame {

void PelmoBannerListenerProxy::OnJavaCall(const std::string& method, const engine::JavaArgs& args) {
  // When the callback is unset, the call matches no branch and is ignored.
  if (method == "onAdLoaded" && onAdLoaded) {
    onAdLoaded();
  } else if (method == "onAdError" && onAdError) {
    onAdError(JavaIntArg(args, 0), JavaTextArg(args, 1));
  } else if (method == "onAdClick" && onAdClick) {
    onAdClick();
  } else if (method == "onAdShow" && onAdShow) {
    onAdShow();
  }
}

PelmoBannerAd::PelmoBannerAd(engine::AndroidBridge& bridge, const std::string& placementID) : PelmoAd(bridge) {
  object_ = bridge_.New(kClass, {placementID});
}

void PelmoBannerAd::registCallBack() {
  // The proxy holds copies, so a callback assigned later takes effect only after another
  // registCallBack.
  auto proxy = std::make_shared<PelmoBannerListenerProxy>();
  proxy->onAdLoaded = CallBack_AdLoad;
  proxy->onAdError = CallBack_AdError;
  proxy->onAdClick = CallBack_AdClick;
  proxy->onAdShow = CallBack_AdShow;
  Listen(PelmoBannerListenerProxy::kInterface, std::move(proxy));
}

}  // namespace drovelGame
