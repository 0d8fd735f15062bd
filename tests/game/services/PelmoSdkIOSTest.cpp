/*
 * Drives the iOS ad backend against a fake mediation plugin, in both directions. Downwards, Init
 * and the load and show methods become plugin calls, which the fake writes down as text. Upwards,
 * the backend leaves its handlers with the plugin through Subscribe, and the test fires them by
 * hand to see which listener gets the report.
 */
#include "engine/core/Log.h"
#include "game/services/PelmoSdkIOS.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace drovelGame {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A mediation plugin that records what it is asked and hands its subscriptions to the test.
class RecordingPlugin : public AdMediationPlugin {
 public:
  // The secret's value stays out of the recorded text; the line tells just whether one was passed.
  void Initialize(const std::string& appKey, const std::string& appSecret) override {
    calls.push_back("Initialize(" + appKey + ", " + (appSecret.empty() ? "" : "secret") + ")");
  }
  void LoadBanners(const std::vector<std::string>& ids) override { calls.push_back("LoadBanners(" + Join(ids) + ")"); }
  void LoadInterstitials(const std::vector<std::string>& ids) override {
    calls.push_back("LoadInterstitials(" + Join(ids) + ")");
  }
  void LoadRewardedVideos(const std::vector<std::string>& ids) override {
    calls.push_back("LoadRewardedVideos(" + Join(ids) + ")");
  }
  // Keeps the handlers so that a test can play the plugin's part and report loads, clicks and
  // failures itself.
  void Subscribe(Events subscribed) override { events = std::move(subscribed); }
  void RequestRewardedVideo(const std::string& id, double latitude, double longitude) override {
    calls.push_back("RequestRewardedVideo(" + id + ", " + std::to_string(static_cast<int>(latitude)) + ", " +
                    std::to_string(static_cast<int>(longitude)) + ")");
  }
  void ShowRewardedVideo(const std::string& id, const std::string& scene) override {
    calls.push_back("ShowRewardedVideo(" + id + ", " + scene + ")");
  }
  // Ready for a single fixed id, which lets a test get both answers by choosing the id.
  bool IsRewardedVideoReady(const std::string& id) override { return id == "ready"; }

  std::vector<std::string> calls;
  Events events;

 private:
  static std::string Join(const std::vector<std::string>& ids) {
    std::string text;
    // The text is still empty at the first id, so no space goes in front of it: v1 and v2 become
    // "v1 v2".
    for (const std::string& id : ids) text += (text.empty() ? "" : " ") + id;
    return text;
  }
};

// The handlers hold the vector by reference, so it has to outlive the last event that is fired.
// The reward amount is left out of the recorded line.
std::shared_ptr<AdEventListen> Recording(std::vector<std::string>& lines) {
  auto event = std::make_shared<AdEventListen>();
  event->OnLoad = [&lines](const std::string& id) { lines.push_back("OnLoad(" + id + ")"); };
  event->OnShow = [&lines](const std::string& id) { lines.push_back("OnShow(" + id + ")"); };
  event->OnClick = [&lines](const std::string& id) { lines.push_back("OnClick(" + id + ")"); };
  event->OnClose = [&lines](const std::string& id) { lines.push_back("OnClose(" + id + ")"); };
  event->OnReward = [&lines](const std::string& id, const std::string& type, float) {
    lines.push_back("OnReward(" + id + ", " + type + ")");
  };
  event->OnError = [&lines](const std::string& id, const std::string& msg) {
    lines.push_back("OnError(" + id + ", " + msg + ")");
  };
  return event;
}

TEST(PelmoSdkIOSTest, StartsThePluginLoadsEachKindWithPlacementsAndRoutesItsReports) {
  RecordingPlugin plugin;
  PelmoSdkIOS backend(plugin);
  std::vector<std::string> banner, inter, video;
  AdArgs args;
  args.Appkey = "1234567";
  args.Appsecret = "c2VjcmV0";
  // No interstitial ids are given although a listener for them is set below. The ids decide:
  // neither a load call nor a subscription follows for that kind.
  args.BannerIDs = {"b1"};
  args.VideoIDs = {"v1", "v2"};
  args.BannerEvent = Recording(banner);
  args.InterstitialEvent = Recording(inter);
  args.VideoEvent = Recording(video);
  backend.Init(args);
  EXPECT_THAT(plugin.calls, ElementsAre("Initialize(1234567, secret)", "LoadBanners(b1)", "LoadRewardedVideos(v1 v2)"));

  // A kind without placements is not subscribed.
  EXPECT_FALSE(plugin.events.interstitialLoaded);
  // The listener's OnLoad takes just the id, so the second value of the banner report stops at the
  // backend.
  plugin.events.bannerLoaded("b1", 50);
  plugin.events.bannerClicked("b1");
  plugin.events.bannerFailed("b1", "no fill");
  EXPECT_THAT(banner, ElementsAre("OnLoad(b1)", "OnClick(b1)", "OnError(b1, no fill)"));
  plugin.events.videoLoaded("v2");
  plugin.events.videoShown("v2");
  plugin.events.videoRewarded("v2", "coins", 1);
  plugin.events.videoClosed("v2");
  EXPECT_THAT(video, ElementsAre("OnLoad(v2)", "OnShow(v2)", "OnReward(v2, coins)", "OnClose(v2)"));
  EXPECT_THAT(inter, IsEmpty());

  // Drops the calls made by Init, so the next comparison covers the three requests below and
  // nothing else.
  plugin.calls.clear();
  backend.LoadVideo("v1");
  backend.ShowVideo("v1", "retry");
  // Adds no line to the expected calls: the banners were already loaded through Init, and this
  // request does not reach the plugin.
  backend.LoadBanner("b1");
  EXPECT_THAT(plugin.calls, ElementsAre("RequestRewardedVideo(v1, 99999, 99999)", "ShowRewardedVideo(v1, retry)"));
}

TEST(PelmoSdkIOSTest, IsLoadIsThePluginsAnswerWithADebugLine) {
  engine::log::Capture log;
  RecordingPlugin plugin;
  PelmoSdkIOS backend(plugin);
  // Debug is on before the queries because the line is written while IsLoad runs. It joins the id
  // and the plugin's answer with "@@", and the answer is spelled "True" or "False".
  backend.SetDebug(true);
  EXPECT_TRUE(backend.IsLoad("ready"));
  EXPECT_FALSE(backend.IsLoad("v1"));
  EXPECT_TRUE(log.Contains("IsLoad---------------------------:ready@@True"));
  EXPECT_TRUE(log.Contains("IsLoad---------------------------:v1@@False"));
}

}  // namespace
}  // namespace drovelGame
