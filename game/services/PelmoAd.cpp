/*
 * Gives the ad wrappers their shared plumbing: reading listener arguments, posting calls to the UI
 * thread and attaching a listener. A derived wrapper has to create object_ before it loads, shows
 * or listens.
 */
#include "game/services/PelmoAd.h"

#include <utility>

namespace drovelGame {

int32_t JavaIntArg(const engine::JavaArgs& args, size_t index) {
  const int32_t* value = index < args.size() ? std::get_if<int32_t>(&args[index]) : nullptr;
  return value ? *value : 0;
}

std::string JavaTextArg(const engine::JavaArgs& args, size_t index) {
  const std::string* value = index < args.size() ? std::get_if<std::string>(&args[index]) : nullptr;
  return value ? *value : std::string();
}

PelmoAd::PelmoAd(engine::AndroidBridge& bridge)
    : bridge_(bridge), activity_(bridge.CurrentActivity()), uiThread_(bridge, activity_) {}

void PelmoAd::Post(const char* method, bool answersBool) {
  // The task copies the Java object instead of capturing this, so it can run after the wrapper is
  // gone. The bridge is held by reference and the method name by pointer, so both must outlive the
  // task.
  uiThread_.Post([&bridge = bridge_, object = object_, method, answersBool] {
    if (answersBool) {
      bridge.Call<bool>(object, method);
    } else {
      bridge.Call(object, method);
    }
  });
}

void PelmoAd::Listen(const char* interfaceName, std::shared_ptr<engine::JavaListener> proxy) {
  proxy_ = std::move(proxy);
  const engine::JavaObject listener = bridge_.Implement(interfaceName, proxy_);
  if (listener) bridge_.Call(object_, "setAdListener", {listener});
}

}  // namespace drovelGame
