#pragma once

#include "engine/platform/AndroidBridge.h"
#include "engine/platform/Device.h"
#include "engine/platform/RecordingBridge.h"
#include "game/core/Singleton.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace drovelGame {

// The game's calls to the Android side (the game's activity and the Android layer's utility class)
// and the device's vibration. Every call is synchronous; the Java side answers nothing but the
// result of the call itself.
class SdkUtils : public Singleton<SdkUtils> {
 public:
  static constexpr const char* kCoreUtilClass = "com.common.core.CommonCoreUtil";

  // The bridge and device the executable (or a test) hands in before the first call and clears
  // before they go. Without a bridge every call is only recorded and logged; without a device a
  // vibration is only logged.
  // The ad network's keys are kept out of the bridge's log.
  static void UseBridge(engine::AndroidBridge* bridge);
  static void UseDevice(const engine::Device* device) { device_ = device; }

  virtual void ShareFB(const std::string& title, const std::string& context, const std::string& param);
  virtual void ShareMessenger(const std::string& title, const std::string& context, const std::string& param);
  // `eventName` is the attribution service's event token.
  virtual void AdjustTrackEvent(const std::string& eventName);
  // The Java side takes keys and values as two arrays, but the map's entries are not passed on:
  // both arrays go out empty.
  virtual void AdjustTrackEventParam(const std::string& eventName, const std::map<std::string, std::string>& dic);
  float GetMemory();
  // The cloud-save text.
  std::string GetReloadData();
  void SetReloadData(const std::string& str);
  bool HasOldApp();

  // What the activity knows of the ad and analytics set-up and the A/B tests.
  std::vector<std::string> GetAdParam() { return GetAdParamAndroid(); }
  bool GetAdTest() { return GetAdTestAndroid(); }
  bool GetAdDebug() { return GetIsAdDebug(); }
  bool GetUmTest() { return GetUmTestAndroid(); }
  bool GetUmDebug() { return GetUmDebugAndroid(); }
  bool IsABTestKey(const std::string& key, const std::string& value) { return IsABTestAndroid(key, value); }
  std::string GetABTestKey(const std::string& key) { return GetABTestAndroid(key); }

  void ShowVibrator(const std::vector<int64_t>& pattern);
  void CancelVibrator();
  // The object in the static field `className` of the class `package`.`className`.
  engine::JavaObject GetAndroidClass(const std::string& package, const std::string& className);

  // The advertising identifier: never asked of the Java side, so always empty.
  virtual std::string GetGaID() { return {}; }
  // The device's standard short vibration, only when `shakeFlag` is 0 (vibration switched on).
  virtual void Shake(int shakeFlag);
  // The split vibration of the viruses; this platform has none.
  virtual void ShowVibratorNoDelay(int value) { (void)value; }

  // The Java side as handed in, or the recorder when none was; the analytics forwarders call
  // their client packages through it.
  engine::AndroidBridge& bridge();

 protected:
  SdkUtils();

  // The activity's answers; another platform answers here instead.
  virtual std::vector<std::string> GetAdParamAndroid();
  virtual bool GetAdTestAndroid();
  virtual bool GetIsAdDebug();
  virtual bool GetUmTestAndroid();
  virtual bool GetUmDebugAndroid();
  virtual bool IsABTestAndroid(const std::string& key, const std::string& value);
  virtual std::string GetABTestAndroid(const std::string& key);

 private:
  // The activity is fetched anew for every call: the Java side may replace it.
  template <typename R = void>
  R CallActivity(const char* method, const engine::JavaArgs& args = {}) {
    engine::AndroidBridge& java = bridge();
    return java.Call<R>(java.CurrentActivity(), method, args);
  }

  static inline engine::AndroidBridge* bridge_ = nullptr;
  static inline const engine::Device* device_ = nullptr;
  engine::RecordingBridge recorder_;
  engine::Device ownDevice_;
};

}  // namespace drovelGame
