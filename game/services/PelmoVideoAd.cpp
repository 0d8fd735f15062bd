/*
 * Wraps the SDK's single rewarded video and turns its listener calls, which arrive as method
 * names, into C++ callbacks. A holder gets the object from getInstance, sets the CallBack_ fields
 * and then calls registCallBack, which copies them into a new listener.
 */
#include "game/services/PelmoVideoAd.h"

#include <mutex>

namespace drovelGame {

void PelmoVideoListenerProxy::OnJavaCall(const std::string& method, const engine::JavaArgs& args) {
  if (method == "onAdLoaded" && onAdLoaded) {
    onAdLoaded();
  } else if (method == "onAdError" && onAdError) {
    // The error's arguments are read by position: the code first, then the message.
    onAdError(JavaIntArg(args, 0), JavaTextArg(args, 1));
  } else if (method == "onVideoReward" && onVideoReward) {
    onVideoReward();
  } else if (method == "onAdClick" && onAdClick) {
    onAdClick();
  } else if (method == "onAdShow" && onAdShow) {
    onAdShow();
  } else if (method == "onAdClose" && onAdClose) {
    onAdClose();
  } else if (method == "onVideoPlayStart" && onVideoPlayStart) {
    onVideoPlayStart();
  }
}

std::shared_ptr<PelmoVideoAd> PelmoVideoAd::getInstance(engine::AndroidBridge& bridge, const std::string& placementID) {
  static std::mutex mutex;
  // Weak, so this static does not keep the video alive; once the last holder lets go, the next
  // call makes a new one. The mutex keeps two threads from each making one.
  static std::weak_ptr<PelmoVideoAd> pelmoVideoAd;
  std::lock_guard lock(mutex);
  std::shared_ptr<PelmoVideoAd> video = pelmoVideoAd.lock();
  if (!video) {
    // The constructor is private, which std::make_shared could not reach.
    video.reset(new PelmoVideoAd(bridge, placementID));
    pelmoVideoAd = video;
  }
  return video;
}

PelmoVideoAd::PelmoVideoAd(engine::AndroidBridge& bridge, const std::string& placementID) : PelmoAd(bridge) {
  object_ = bridge_.CallStaticObject(kClass, "getInstance", {placementID}, kClass);
}

void PelmoVideoAd::registCallBack() {
  auto proxy = std::make_shared<PelmoVideoListenerProxy>();
  proxy->onAdLoaded = CallBack_AdLoad;
  proxy->onAdError = CallBack_AdError;
  proxy->onVideoReward = CallBack_AdReward;
  proxy->onAdClick = CallBack_AdClick;
  proxy->onAdShow = CallBack_AdShow;
  proxy->onAdClose = CallBack_AdClose;
  proxy->onVideoPlayStart = CallBack_AdStart;
  Listen(PelmoVideoListenerProxy::kInterface, std::move(proxy));
}

}  // namespace drovelGame
