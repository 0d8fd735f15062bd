/*
 * Turns the game's platform requests into named Java calls, sent either to static methods of the
 * utility class or to the current activity through CallActivity. Each call picks its bridge at
 * that moment: the one handed in, else the built-in recorder. Both are told the ad keys before
 * they can carry a call from here.
 */
#include "game/services/SdkUtils.h"

#include "game/core/GameGlobalData.h"

namespace drovelGame {

namespace {

void KeepAdKeysOutOfLog(engine::AndroidBridge& bridge) {
  for (const std::string& key : {GameGlobalData::AD_APPKEY, GameGlobalData::AD_SECRET, GameGlobalData::AD_UMENKEY}) {
    bridge.KeepOutOfLog(key);
  }
}

}  // namespace

// The recorder logs calls as well whenever no bridge is set, so it needs the keys too.
SdkUtils::SdkUtils() { KeepAdKeysOutOfLog(recorder_); }

// Null takes the bridge away and sends later calls to the recorder.
void SdkUtils::UseBridge(engine::AndroidBridge* bridge) {
  bridge_ = bridge;
  if (bridge) KeepAdKeysOutOfLog(*bridge);
}

// Chosen anew on each call, so UseBridge takes effect from the next one; a reference kept from
// earlier still names the old bridge.
engine::AndroidBridge& SdkUtils::bridge() { return bridge_ ? *bridge_ : recorder_; }

void SdkUtils::ShareFB(const std::string& title, const std::string& context, const std::string& param) {
  bridge().CallStatic(kCoreUtilClass, "startShareFB", {title, context, param});
}

void SdkUtils::ShareMessenger(const std::string& title, const std::string& context, const std::string& param) {
  bridge().CallStatic(kCoreUtilClass, "startShareMessenger", {title, context, param});
}

void SdkUtils::AdjustTrackEvent(const std::string& eventName) { CallActivity("adjustEvent", {eventName}); }

void SdkUtils::AdjustTrackEventParam(const std::string& eventName, const std::map<std::string, std::string>& dic) {
  (void)dic;
  CallActivity("adjustEventParam", {eventName, std::vector<std::string>{}, std::vector<std::string>{}});
}

float SdkUtils::GetMemory() { return bridge().CallStatic<float>(kCoreUtilClass, "getMemory"); }

std::string SdkUtils::GetReloadData() { return CallActivity<std::string>("GetReloadData"); }

// The Java method is called as one that answers a bool, and that answer is dropped.
void SdkUtils::SetReloadData(const std::string& str) { CallActivity<bool>("SetReloadData", {str}); }

bool SdkUtils::HasOldApp() { return CallActivity<bool>("HasOldApp"); }

std::vector<std::string> SdkUtils::GetAdParamAndroid() { return CallActivity<std::vector<std::string>>("getAdParam"); }

bool SdkUtils::GetAdTestAndroid() { return CallActivity<bool>("getIsAdTest"); }

bool SdkUtils::GetIsAdDebug() { return CallActivity<bool>("getIsAdDebug"); }

bool SdkUtils::GetUmTestAndroid() { return CallActivity<bool>("getIsUmTest"); }

bool SdkUtils::GetUmDebugAndroid() { return CallActivity<bool>("getIsUmDebug"); }

bool SdkUtils::IsABTestAndroid(const std::string& key, const std::string& value) {
  return CallActivity<bool>("isABTestKey", {key, value});
}

std::string SdkUtils::GetABTestAndroid(const std::string& key) {
  return CallActivity<std::string>("getABTestValue", {key});
}

void SdkUtils::ShowVibrator(const std::vector<int64_t>& pattern) { CallActivity<bool>("showVibrator", {pattern}); }

void SdkUtils::CancelVibrator() { CallActivity<bool>("cancelVibrator"); }

engine::JavaObject SdkUtils::GetAndroidClass(const std::string& package, const std::string& className) {
  // Package "a.b" and class "Foo" give "a.b.Foo", which serves both as the class to look in and as
  // the type of its field "Foo".
  const std::string fullName = package + "." + className;
  return bridge().GetStaticObject(fullName, className, fullName);
}

void SdkUtils::Shake(int shakeFlag) {
  // The flag works in reverse: 1 or any other nonzero value returns here, and 0 vibrates the
  // device handed in, else the built-in one.
  if (shakeFlag != 0) return;
  (device_ ? *device_ : ownDevice_).Vibrate();
}

}  // namespace drovelGame
