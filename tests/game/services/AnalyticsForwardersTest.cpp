/*
 * Checks the text of the calls that the analytics forwarders make on a recording Java side. The
 * fixture hands its bridge to SdkUtils, so a forwarder built later, by the test itself or through
 * AnalyzeSdk::Init, writes to the list that Calls() turns into lines. UmSdk already makes calls
 * while it is being built, which is why tests that build one clear the bridge or allow for those
 * lines before they compare events.
 */
#include "engine/core/Log.h"
#include "engine/platform/RecordingBridge.h"
#include "game/core/Singleton.h"
#include "game/services/AnalyzeSdk.h"
#include "game/services/FireBaseSdk.h"
#include "game/services/SdkUtils.h"
#include "game/services/UmSdk.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace drovelGame::testing {
namespace {

using ::testing::ElementsAre;
using Call = engine::RecordingBridge::RecordedCall;

// The analytics forwarders over a recording Java side.
class AnalyticsForwarders : public ::testing::Test {
 protected:
  // The singletons are reset before the bridge goes in, so an AnalyzeSdk left by an earlier test
  // cannot bring its forwarders along.
  AnalyticsForwarders() {
    Singletons::ResetAll();
    SdkUtils::UseBridge(&bridge);
  }
  // This body runs before the members are destroyed, so SdkUtils lets go of the bridge while the
  // bridge still exists.
  ~AnalyticsForwarders() override {
    Singletons::ResetAll();
    SdkUtils::UseBridge(nullptr);
  }

  // "target method(args)" of every recorded call, after the first `skip`.
  std::vector<std::string> Calls(size_t skip = 0) const {
    std::vector<std::string> lines;
    const auto calls = bridge.calls();
    for (size_t i = skip; i < calls.size(); ++i) {
      std::string line = calls[i].target + " " + calls[i].method + "(";
      // The separator goes in front of an argument unless it is the first, so a call without
      // arguments ends up as "init()". The quotes and brackets in the expected lines are part of
      // the recorded arguments.
      for (size_t a = 0; a < calls[i].args.size(); ++a) line += (a ? ", " : "") + calls[i].args[a];
      lines.push_back(line + ")");
    }
    return lines;
  }

  engine::RecordingBridge bridge;
};

TEST_F(AnalyticsForwarders, TaggedEventsAreSplitIntoKeysAndValuesForTheClient) {
  UmSdk um(false);
  const std::string client = UmSdk::kClientClass;
  EXPECT_THAT(Calls(), ElementsAre(client + " init()", client + " setLogEnabled(false)"));
  bridge.Clear();

  // An argument is cut at its first '@': "a@b@c" gives the key "a" and the value "b@c". "nokey"
  // gets an empty value, which keeps the two arrays the same length.
  um.OnEvent("BattleSuc", {"failedtimes@4", "lvId@0", "type@新手战斗", "nokey", "a@b@c"}, u'@');
  um.OnEventValue("GameBaseLoadTime", {"type@加载"}, u'@', 812);
  um.OnEvent("Click");
  um.OnEvent("Click", "label");
  um.StartLevel("3");
  um.FinishLevel("3");
  um.FailLevel("4");
  EXPECT_THAT(Calls(),
              ElementsAre(client + " onEventObject(\"BattleSuc\", [\"failedtimes\", \"lvId\", \"type\", \"nokey\", "
                                   "\"a\"], [\"4\", \"0\", \"新手战斗\", \"\", \"b@c\"])",
                          client + " onEventValue(\"GameBaseLoadTime\", [\"type\"], [\"加载\"], 812)",
                          client + " onEvent(\"Click\")", client + " onEvent(\"Click\", \"label\")",
                          client + " startLevel(\"3\")", client + " finishLevel(\"3\")", client + " failLevel(\"4\")"));
}

TEST_F(AnalyticsForwarders, DebugLoggingNamesEachEvent) {
  // The capture has to exist before UmSdk does, because the "started" line is logged during
  // construction.
  engine::log::Capture log;
  UmSdk um(true);
  EXPECT_TRUE(log.Contains("UmSdk started"));
  um.OnEvent("Click");
  EXPECT_TRUE(log.Contains("UmSdk event Click"));
  // Switching the log off silences the log line alone; the last check shows that the event still
  // goes to the client.
  um.SetDebugLog(false);
  um.OnEvent("Quiet");
  EXPECT_FALSE(log.Contains("UmSdk event Quiet"));
  EXPECT_EQ(Calls().back(), std::string(UmSdk::kClientClass) + " onEvent(\"Quiet\")");
}

TEST_F(AnalyticsForwarders, MapEventsGoToTheActivityAsParallelArraysInTheMapsOrder) {
  EventMap map;
  map.Set("LEVEL", "3");
  map.Set("CUR_GOLD", "1.5");
  map.Set("LEVEL", "4");  // set again: keeps its place
  FireBaseSdk fireBase(false);
  fireBase.OnEvent("LevelEnd", map);
  fireBase.OnEvent("Empty", EventMap{});
  EXPECT_THAT(Calls(),
              ElementsAre("activity fireBaseOnEvent(\"LevelEnd\", [\"LEVEL\", \"CUR_GOLD\"], [\"4\", \"1.5\"])",
                          "activity fireBaseOnEvent(\"Empty\", [], [])"));

  bridge.Clear();
  // ParseMap builds a Java HashMap: one constructor call, then a put for each entry in the map's
  // order.
  FireBaseSdk::ParseMap(map);
  EXPECT_THAT(Calls(), ElementsAre("java.util.HashMap <init>()", "new java.util.HashMap() put(\"LEVEL\", \"4\")",
                                   "new java.util.HashMap() put(\"CUR_GOLD\", \"1.5\")"));
}

TEST_F(AnalyticsForwarders, InitPlugsTheForwardersInUnlessInATestBuild) {
  AnalyzeSdk& sdk = AnalyzeSdk::Instance();
  sdk.OnEvent("Before");
  EXPECT_THAT(Calls(), ::testing::IsEmpty()) << "no forwarder before Init";

  // Init reads this flag when it is called, so a second Init on the same instance, with the flag
  // cleared, creates the forwarders that the first one left out.
  sdk.IsTestUm = true;
  sdk.Init();
  EXPECT_EQ(sdk.umSdk(), nullptr);
  sdk.IsTestUm = false;
  sdk.Init();
  ASSERT_NE(sdk.umSdk(), nullptr);
  ASSERT_NE(sdk.fireBaseSdk(), nullptr);
  bridge.Clear();

  EventMap map;
  map.Set("Path", "retry");
  // Tagged and level events end up at the UmSdk client, while map events go to the activity.
  sdk.OnEventByArgs("StartBattle", {"lvId@2"});
  sdk.FireBaseOnEvent("ShowVedio", map);
  sdk.StartLevel("3");
  EXPECT_THAT(Calls(),
              ElementsAre(std::string(UmSdk::kClientClass) + " onEventObject(\"StartBattle\", [\"lvId\"], [\"2\"])",
                          "activity fireBaseOnEvent(\"ShowVedio\", [\"Path\"], [\"retry\"])",
                          std::string(UmSdk::kClientClass) + " startLevel(\"3\")"));
}

}  // namespace
}  // namespace drovelGame::testing
