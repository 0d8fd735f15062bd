/*
 * Checks a bridge that runs no Java: it writes each call to a record and to the log and answers
 * with an empty value, or with one scripted for that method. The tests compare the record with the
 * calls made, keep chosen keys out of the log, and have scripted replies sent as scene messages.
 * Those replies go through a SceneMessenger and so wait for the World's next frame.
 */
#include "engine/platform/RecordingBridge.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/SceneMessenger.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using engine::JavaObject;
using engine::RecordingBridge;

// Counts calls so that a test can show that implementing a listener does not by itself invoke it.
class NoListener : public engine::JavaListener {
 public:
  void OnJavaCall(const std::string&, const engine::JavaArgs&) override { ++calls; }
  int calls = 0;
};

TEST(RecordingBridge, KeysKeptOutOfTheLogAreRedactedThereButRecorded) {
  engine::RecordingBridge bridge;
  bridge.KeepOutOfLog("1234567");
  bridge.KeepOutOfLog("c2VjcmV0LXNlY3JldC1zZWNy");
  bridge.KeepOutOfLog("");  // an unset key redacts nothing
  engine::log::Capture log;
  const engine::JavaObject sdk = bridge.New("com.brenlo.ads.Sdk", {std::string("c2VjcmV0LXNlY3JldC1zZWNy")});
  // The second argument holds the key inside a longer text, so redaction has to search within
  // arguments, not just compare whole ones.
  bridge.Call(sdk, "init", {std::string("1234567"), std::string("app-1234567-x")});
  for (const std::string& line : log.Lines()) {
    EXPECT_EQ(line.find("1234567"), std::string::npos) << line;
    // The first characters are enough for the search, so a key cut short in the log would be
    // caught as well.
    EXPECT_EQ(line.find("c2VjcmV0"), std::string::npos) << line;
  }
  // This counts lines, not places: the init line alone passes the key twice, yet the two calls
  // give two.
  EXPECT_EQ(log.Count("<redacted>"), 2);
  const auto calls = bridge.calls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_NE(calls[1].args[0].find("1234567"), std::string::npos) << "the record keeps what was passed";
}

TEST(RecordingBridge, RecordsEveryCallAndAnswersTheEmptyValue) {
  RecordingBridge bridge;
  engine::log::Capture log;

  bridge.CallStatic("com.common.core.CommonCoreUtil", "startShareFB", {"Title", "Text", ""});
  EXPECT_EQ(bridge.CallStatic<float>("com.common.core.CommonCoreUtil", "getMemory"), 0.f);
  // Fetching the activity leaves no entry in the record; it appears there only as the target of
  // later calls.
  const JavaObject activity = bridge.CurrentActivity();
  EXPECT_FALSE(bridge.Call<bool>(activity, "HasOldApp"));
  EXPECT_EQ(bridge.Call<std::string>(activity, "getABTestValue", {"key"}), "");
  EXPECT_TRUE(bridge.Call<std::vector<std::string>>(activity, "getAdParam").empty());
  bridge.Call(activity, "showVibrator", {std::vector<int64_t>{0, 15}});
  bridge.Call(activity, "adjustEventParam", {"ev", std::vector<std::string>{}, std::vector<std::string>{}});
  const JavaObject banner = bridge.New("com.brenlo.ads.PelmoBannerAd", {"id-1"});
  auto listener = std::make_shared<NoListener>();
  // The proxy is made while the arguments are evaluated, so its entry comes before that of
  // setAdListener.
  bridge.Call(banner, "setAdListener", {bridge.Implement("com.brenlo.ads.BannerAdListener", listener)});
  bridge.SetStaticField("com.brenlo.debug.Console", "LOG_FLAG", true);
  // Naming a result class does not produce an object: the answer is the null JavaObject, which
  // tests false.
  EXPECT_FALSE(bridge.CallStaticObject("com.brenlo.ads.PelmoRewardedVideoAd", "getInstance", {"v"},
                                       "com.brenlo.ads.PelmoRewardedVideoAd"));

  struct Expected {
    std::string target, method;
    std::vector<std::string> args;
  };
  // Texts are recorded in quotes and lists in brackets, so "" and [] stay apart. An object is
  // written as the call that made it, which is why the banner's target repeats its constructor
  // argument. A field write becomes the target Class.FIELD with the method "=".
  const std::vector<Expected> expected = {
      {"com.common.core.CommonCoreUtil", "startShareFB", {"\"Title\"", "\"Text\"", "\"\""}},
      {"com.common.core.CommonCoreUtil", "getMemory", {}},
      {"activity", "HasOldApp", {}},
      {"activity", "getABTestValue", {"\"key\""}},
      {"activity", "getAdParam", {}},
      {"activity", "showVibrator", {"[0, 15]"}},
      {"activity", "adjustEventParam", {"\"ev\"", "[]", "[]"}},
      {"com.brenlo.ads.PelmoBannerAd", "<init>", {"\"id-1\""}},
      {"com.brenlo.ads.BannerAdListener", "<proxy>", {}},
      {"new com.brenlo.ads.PelmoBannerAd(\"id-1\")", "setAdListener", {"proxy com.brenlo.ads.BannerAdListener"}},
      {"com.brenlo.debug.Console.LOG_FLAG", "=", {"true"}},
      {"com.brenlo.ads.PelmoRewardedVideoAd", "getInstance", {"\"v\""}},
  };
  const auto calls = bridge.calls();
  // Has to be fatal: the loop below indexes both lists by the size of one.
  ASSERT_EQ(calls.size(), expected.size());
  for (size_t i = 0; i < calls.size(); ++i) {
    EXPECT_EQ(calls[i].target, expected[i].target) << i;
    EXPECT_EQ(calls[i].method, expected[i].method) << i;
    EXPECT_EQ(calls[i].args, expected[i].args) << i;
  }
  EXPECT_EQ(log.Count("Java call (recorded)"), static_cast<int>(expected.size()));
  EXPECT_EQ(listener->calls, 0);
}

}  // namespace

namespace {

// Puts the message name before the text, so that a match proves which handler ran.
class ShareReceiver : public engine::Component {
 public:
  void Awake() override {
    RegisterMessage("ShareSuc", [this](const std::string& text) { received.push_back("ShareSuc:" + text); });
  }
  std::vector<std::string> received;
};

TEST(RecordingBridge, ScriptedAnswersComeBackAsResultsAndAsMessagesOnTheMainThread) {
  engine::World world;
  auto* receiver = world.CreateObject("SdkCallback")->AddComponent<ShareReceiver>();
  const engine::SceneMessenger messenger(world);
  RecordingBridge bridge;
  // The bridge keeps the pointer. It is declared after the messenger and so is destroyed first.
  bridge.SetMessenger(&messenger);
  // Answers are found by method name alone; no class or target is given.
  bridge.SetAnswer("GetReloadData", std::string(R"({"lv": 3})"));
  bridge.SetAnswer("HasOldApp", true);
  // Scripts a message rather than a result: when startShareFB is called, "fb" goes to the ShareSuc
  // handler of SdkCallback.
  bridge.SetReply("startShareFB", "SdkCallback", "ShareSuc", "fb");
  const JavaObject activity = bridge.CurrentActivity();

  EXPECT_EQ(bridge.Call<std::string>(activity, "GetReloadData"), R"({"lv": 3})");
  EXPECT_TRUE(bridge.Call<bool>(activity, "HasOldApp"));
  // An answer of another kind than the call expects is not given.
  EXPECT_EQ(bridge.Call<float>(activity, "GetReloadData"), 0.f);
  EXPECT_EQ(bridge.Call<std::string>(activity, "getABTestValue", {"key"}), "");

  // The join ends the other thread before received is read, so an empty list means the message is
  // waiting, not that the call has yet to run.
  std::thread([&] { bridge.CallStatic("com.common.core.CommonCoreUtil", "startShareFB", {"T", "C", ""}); }).join();
  EXPECT_TRUE(receiver->received.empty()) << "messages wait for the main thread";
  world.StepFrames(1);
  EXPECT_EQ(receiver->received, (std::vector<std::string>{"ShareSuc:fb"}));

  bridge.SetMessenger(nullptr);
  engine::log::Capture log;
  bridge.CallStatic("com.common.core.CommonCoreUtil", "startShareFB", {"T", "C", ""});
  world.StepFrames(1);
  // The reply is still scripted but has nowhere to go: it is logged and dropped, and the count
  // stays at one.
  EXPECT_EQ(receiver->received.size(), 1u);
  EXPECT_TRUE(log.Contains("Java message ShareSuc to SdkCallback dropped: no messenger"));
}

}  // namespace
