/*
 * Turns ad requests into static calls on one Java class and the SDK's listener calls back into C++
 * callbacks. Those callbacks must be set before registCallBack, which copies them into the
 * listener it registers. A listener call is written to the log first and then matched by method
 * name; an unknown name or an empty callback ends there.
 */
#include "game/services/Simpleton.h"

#include "game/services/PelmoAd.h"
#include "game/services/PelmoSdk.h"

#include <fmt/format.h>

#include <functional>
#include <thread>
#include <utility>

namespace drovelGame {

void Simpleton::PelmoSDKInitListenerProxy::OnJavaCall(const std::string& method, const engine::JavaArgs& args) {
  if (method == "onInitSuccess" && onInitSuccess) {
    onInitSuccess();
  } else if (method == "onInitFailed" && onInitFailed) {
    onInitFailed(JavaTextArg(args, 0));
  }
}

void Simpleton::SimpletonListenerProxy::OnJavaCall(const std::string& method, const engine::JavaArgs& args) {
  const std::string first = JavaTextArg(args, 0);
  const std::string second = JavaTextArg(args, 1);
  // Two arguments log as "onAdClosed:reward,v1", a single one as "onVideoCompleteRewarded:v1".
  if (log) log(args.size() > 1 ? fmt::format("{}:{},{}", method, first, second) : fmt::format("{}:{}", method, first));
  const auto typed = [&](const TypedCallback& callback) {
    if (callback) callback(first, second);
  };
  if (method == "onAdLoadSucceed") {
    typed(onAdLoadSucceed);
  } else if (method == "onAdShown") {
    typed(onAdShown);
  } else if (method == "onAdClicked") {
    typed(onAdClicked);
  } else if (method == "onVideoCompleteRewarded") {
    // This report has the placement id as its first argument and no ad type, so it does not go
    // through `typed`.
    if (onVideoCompleteRewarded) onVideoCompleteRewarded(first);
  } else if (method == "onAdLoadError") {
    typed(onAdLoadError);
  } else if (method == "onAdClosed") {
    typed(onAdClosed);
  }
}

Simpleton::Simpleton(engine::AndroidBridge& bridge)
    : bridge_(bridge), activity_(bridge.CurrentActivity()), uiThread_(bridge, activity_) {}

void Simpleton::init(const std::string& appkey, const std::string& appsecret,
                     std::shared_ptr<PelmoSDKInitListenerProxy> initListener) {
  initListener_ = std::move(initListener);
  // Without a listener an empty JavaObject still goes through As with the interface name, so the
  // Java call keeps its four arguments.
  const engine::JavaObject listener =
      initListener_ ? bridge_.Implement(PelmoSDKInitListenerProxy::kInterface, initListener_) : engine::JavaObject();
  bridge_.CallStatic(kClass, "init",
                     {activity_, appkey, appsecret, listener.As(PelmoSDKInitListenerProxy::kInterface)});
}

void Simpleton::AndroidLogE(const std::string& message) { bridge_.CallStatic(kClass, "pelmoSDKELog", {message}); }

void Simpleton::registCallBack() {
  auto proxy = std::make_shared<SimpletonListenerProxy>();
  // The SDK's listener threads write to the SDK log through the bridge, never through this wrapper.
  proxy->log = [&bridge = bridge_](const std::string& message) {
    bridge.CallStatic(kClass, "pelmoSDKELog", {message});
  };
  // These are copies: a callback_ member changed later has no effect until registCallBack runs
  // again.
  proxy->onAdLoadSucceed = callback_adload;
  proxy->onAdShown = callback_shown;
  proxy->onAdClicked = callback_clicked;
  proxy->onVideoCompleteRewarded = callback_reward;
  proxy->onAdLoadError = callback_error;
  proxy->onAdClosed = callback_closed;
  listener_ = proxy;
  AndroidLogE("Simpleton registCallBack");
  const engine::JavaObject listener = bridge_.Implement(SimpletonListenerProxy::kInterface, listener_);
  // Nothing is registered when the bridge gives back an empty object for the listener.
  if (listener) bridge_.CallStatic(kClass, "setSimpletonListener", {listener});
}

void Simpleton::logMode() { bridge_.SetStaticField(PelmoSdk::kConsoleClass, "LOG_FLAG", true); }

bool Simpleton::IsLoadedAd(const std::string& id) { return bridge_.CallStatic<bool>(kClass, "isLoaded", {id}); }

std::string Simpleton::CurrentThread() {
  // A hash of the C++ thread id as text: equal for calls on one thread, but not the number the
  // system shows for it.
  return std::to_string(std::hash<std::thread::id>{}(std::this_thread::get_id()));
}

void Simpleton::Announce(const char* method, const std::vector<std::string>& ids) {
  // One Java call per id, in list order; an empty list makes none.
  for (const std::string& id : ids) bridge_.CallStatic(kClass, method, {id});
}

void Simpleton::OnUiThread(const char* method, engine::JavaArgs args) {
  // The task runs later, so it owns its arguments and refers to the bridge, not to this wrapper,
  // which may be gone by then. `method` is kept as a bare pointer and must outlive the task, as a
  // string literal does.
  uiThread_.Post([&bridge = bridge_, method, args = std::move(args)] { bridge.CallStatic(kClass, method, args); });
}

}  // namespace drovelGame
