#pragma once

#include "engine/platform/AndroidBridge.h"
#include "game/services/AndroidUiThread.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace drovelGame {

// What the ad SDK's Java side hands a listener method, read by position; a missing or other-typed
// argument reads as 0 or "".
int32_t JavaIntArg(const engine::JavaArgs& args, size_t index);
std::string JavaTextArg(const engine::JavaArgs& args, size_t index);

// The ad wrappers' callbacks.
using AdCallback = std::function<void()>;
using AdErrorCallback = std::function<void(int code, const std::string& message)>;

// One Java ad object of the ad SDK (a banner, an interstitial, the rewarded video): the wrappers of
// the kinds build on it. The activity is read once, when the wrapper is made; load and show run on
// the Android UI thread.
class PelmoAd {
 public:
  virtual ~PelmoAd() = default;
  PelmoAd(const PelmoAd&) = delete;
  PelmoAd& operator=(const PelmoAd&) = delete;

  void loadAd() { Post("load"); }
  // The Java object stays as it is.
  void Dispose() {}

  const engine::JavaObject& javaObject() const { return object_; }

 protected:
  explicit PelmoAd(engine::AndroidBridge& bridge);

  // On the UI thread: `method`() on the Java object; `answersBool` for a method that answers a
  // boolean (ignored).
  void Post(const char* method, bool answersBool = false);
  // `proxy` becomes the Java object's listener ("setAdListener"); it is kept while this lives, so
  // its calls are dropped once the wrapper is gone.
  void Listen(const char* interfaceName, std::shared_ptr<engine::JavaListener> proxy);

  engine::AndroidBridge& bridge_;
  engine::JavaObject activity_;
  engine::JavaObject object_;

 private:
  std::shared_ptr<engine::JavaListener> proxy_;
  AndroidUiThread uiThread_;
};

}  // namespace drovelGame
