#include "engine/core/Log.h"
#include "game/services/SdkUtils.h"
#include "BuildPaths.h"

#include "engine/platform/Device.h"
#include "engine/platform/RecordingBridge.h"
#include "game/core/Singleton.h"

#if QUELLMARK_HAS_JNI
#include "engine/platform/jni/JniBridge.h"
#endif

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace drovelGame {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SdkUtilsTest : public ::testing::Test {
 protected:
  SdkUtilsTest() {
    Singletons::ResetAll();
    engine::DeviceSettings settings;
    // Counts instead of vibrating; the lambda holds this fixture, so the device must not outlive
    // it.
    settings.vibrate = [this] { ++vibrations; };
    device = std::make_unique<engine::Device>(settings);
    SdkUtils::UseBridge(&bridge);
    SdkUtils::UseDevice(device.get());
  }
  ~SdkUtilsTest() override {
    // Runs before the members are destroyed, so the static setters do not keep pointers to a dead
    // bridge or device.
    SdkUtils::UseBridge(nullptr);
    SdkUtils::UseDevice(nullptr);
    Singletons::ResetAll();
  }

  SdkUtils& sdk() { return SdkUtils::Instance(); }

  engine::RecordingBridge bridge;
  std::unique_ptr<engine::Device> device;
  int vibrations = 0;
};

TEST_F(SdkUtilsTest, EveryCallReachesItsJavaTargetWithItsArguments) {
  struct Case {
    std::function<void(SdkUtils&)> call;
    std::string target, method;
    // Arguments as the bridge records them: texts keep their quotes and arrays are in brackets, so
    // an empty text, "", differs from no argument at all.
    std::vector<std::string> args;
  };
  const std::string util = "com.common.core.CommonCoreUtil";
  const std::vector<Case> cases = {
      {[](SdkUtils& s) { s.ShareFB("Title", "Text https://x", ""); },
       util,
       "startShareFB",
       {"\"Title\"", "\"Text https://x\"", "\"\""}},
      {[](SdkUtils& s) { s.ShareMessenger("T", "Link", ""); },
       util,
       "startShareMessenger",
       {"\"T\"", "\"Link\"", "\"\""}},
      {[](SdkUtils& s) { s.AdjustTrackEvent("a1b2c3"); }, "activity", "adjustEvent", {"\"a1b2c3\""}},
      // The map's entries are not passed on.
      {[](SdkUtils& s) {
         s.AdjustTrackEventParam("lv", {{"lvId", "3"}, {"k", "v"}});
       },
       "activity",
       "adjustEventParam",
       {"\"lv\"", "[]", "[]"}},
      {[](SdkUtils& s) { EXPECT_EQ(s.GetMemory(), 0.f); }, util, "getMemory", {}},
      {[](SdkUtils& s) { EXPECT_EQ(s.GetReloadData(), ""); }, "activity", "GetReloadData", {}},
      {[](SdkUtils& s) { s.SetReloadData("save"); }, "activity", "SetReloadData", {"\"save\""}},
      {[](SdkUtils& s) { EXPECT_FALSE(s.HasOldApp()); }, "activity", "HasOldApp", {}},
      {[](SdkUtils& s) { EXPECT_THAT(s.GetAdParam(), IsEmpty()); }, "activity", "getAdParam", {}},
      {[](SdkUtils& s) { EXPECT_FALSE(s.GetAdTest()); }, "activity", "getIsAdTest", {}},
      {[](SdkUtils& s) { EXPECT_FALSE(s.GetAdDebug()); }, "activity", "getIsAdDebug", {}},
      {[](SdkUtils& s) { EXPECT_FALSE(s.GetUmTest()); }, "activity", "getIsUmTest", {}},
      {[](SdkUtils& s) { EXPECT_FALSE(s.GetUmDebug()); }, "activity", "getIsUmDebug", {}},
      {[](SdkUtils& s) { EXPECT_FALSE(s.IsABTestKey("retry_limited", "3")); },
       "activity",
       "isABTestKey",
       {"\"retry_limited\"", "\"3\""}},
      {[](SdkUtils& s) { EXPECT_EQ(s.GetABTestKey("retry_limited"), ""); },
       "activity",
       "getABTestValue",
       {"\"retry_limited\""}},
      {[](SdkUtils& s) {
         // The list stays one argument and arrives as the single text [0, 15, 400].
         s.ShowVibrator({0, 15, 400});
       },
       "activity",
       "showVibrator",
       {"[0, 15, 400]"}},
      {[](SdkUtils& s) { s.CancelVibrator(); }, "activity", "cancelVibrator", {}},
      {[](SdkUtils& s) { EXPECT_TRUE(s.GetAndroidClass("com.brenlo.ads", "PelmoSdk")); },
       "com.brenlo.ads.PelmoSdk",
       "PelmoSdk",
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    // Clearing first makes the expected size of one hold for each case alone. The getters' own
    // results are checked inside the lambdas.
    bridge.Clear();
    c.call(sdk());
    const auto calls = bridge.calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].target, c.target);
    EXPECT_EQ(calls[0].method, c.method);
    EXPECT_EQ(calls[0].args, c.args);
  }
}

TEST_F(SdkUtilsTest, ShakeVibratesOnlyWhenTheFlagIsExactlyZero) {
  // 1, -1 and 2 leave the count at 0, so neither the sign nor a plain true value starts a
  // vibration; the following 0 raises it to 1.
  for (const int flag : {1, -1, 2}) sdk().Shake(flag);
  EXPECT_EQ(vibrations, 0);
  sdk().Shake(0);
  EXPECT_EQ(vibrations, 1);

  // The split vibration and the advertising id never reach the Java side.
  sdk().ShowVibratorNoDelay(400);
  EXPECT_EQ(vibrations, 1);
  EXPECT_EQ(sdk().GetGaID(), "");
  // Empty even after the successful shake: that goes through the device and not through the Java
  // bridge.
  EXPECT_THAT(bridge.calls(), IsEmpty());
}

TEST_F(SdkUtilsTest, WithoutABridgeCallsAreOnlyRecorded) {
  // Takes back what the fixture handed in, so the wrapper falls back to its built-in recorder.
  SdkUtils::UseBridge(nullptr);
  SdkUtils::UseDevice(nullptr);
  engine::log::Capture log;
  sdk().ShareFB("Title", "Text", "");
  EXPECT_FALSE(sdk().HasOldApp());
  EXPECT_EQ(sdk().GetReloadData(), "");
  sdk().Shake(0);
  // Nothing reached the handed-in bridge or device; each call is in the log of the built-in recorder.
  EXPECT_THAT(bridge.calls(), IsEmpty());
  EXPECT_EQ(vibrations, 0);
  EXPECT_TRUE(
      log.Contains("Java call (recorded): com.common.core.CommonCoreUtil startShareFB(\"Title\", \"Text\", \"\")"));
  EXPECT_TRUE(log.Contains("Java call (recorded): activity HasOldApp()"));
  EXPECT_TRUE(log.Contains("Java call (recorded): activity GetReloadData()"));
  // Four calls were made but the shake is not a Java call, which leaves three lines.
  EXPECT_EQ(log.Count("Java call (recorded)"), 3);
}

#if QUELLMARK_HAS_JNI
// Against the Java stand-ins of the activity and the utility class: every method is found by its
// name and Java signature, and its arguments arrive as Java values.
TEST_F(SdkUtilsTest, TheJavaSideFindsEveryMethodWithItsSignature) {
  auto jni = engine::JniBridge::OverOwnVm(QUELLMARK_JAVA_CLASSPATH);
  ASSERT_TRUE(jni);
  SdkUtils::UseBridge(jni.get());
  const auto standInCalls = [&] {
    return jni->CallStatic<std::vector<std::string>>("com.vornalab.engine.StandInLog", "take");
  };
  // The result is dropped: this read takes away what was logged earlier, so the list below starts
  // with the first share call.
  standInCalls();

  SdkUtils& s = sdk();
  // The Chinese title shows that text outside ASCII survives the way into Java and back.
  s.ShareFB("分享", "Text", "");
  s.ShareMessenger("Title", "Link", "");
  s.AdjustTrackEvent("a1b2c3");
  s.AdjustTrackEventParam("lv", {{"lvId", "3"}});
  s.GetMemory();
  s.GetReloadData();
  s.SetReloadData("save");
  s.HasOldApp();
  s.GetAdParam();
  s.GetAdTest();
  s.GetAdDebug();
  s.GetUmTest();
  s.GetUmDebug();
  s.IsABTestKey("retry_limited", "3");
  s.GetABTestKey("retry_limited");
  s.ShowVibrator({0, 15});
  s.CancelVibrator();

  // ElementsAre also checks order and number, so the 17 entries must match the 17 calls above one
  // for one.
  EXPECT_THAT(
      standInCalls(),
      ElementsAre("CommonCoreUtil.startShareFB(分享, Text, )", "CommonCoreUtil.startShareMessenger(Title, Link, )",
                  "GameActivity.adjustEvent(a1b2c3)", "GameActivity.adjustEventParam(lv, [], [])",
                  "CommonCoreUtil.getMemory()", "GameActivity.GetReloadData()", "GameActivity.SetReloadData(save)",
                  "GameActivity.HasOldApp()", "GameActivity.getAdParam()", "GameActivity.getIsAdTest()",
                  "GameActivity.getIsAdDebug()", "GameActivity.getIsUmTest()", "GameActivity.getIsUmDebug()",
                  "GameActivity.isABTestKey(retry_limited, 3)", "GameActivity.getABTestValue(retry_limited)",
                  "GameActivity.showVibrator([0, 15])", "GameActivity.cancelVibrator()"));
  // The VM bridge is a local that is destroyed when this body ends, before the fixture's
  // destructor runs, so the fixture's own bridge goes back in first.
  SdkUtils::UseBridge(&bridge);
}
#endif

}  // namespace
}  // namespace drovelGame
