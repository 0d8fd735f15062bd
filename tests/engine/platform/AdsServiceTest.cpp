/*
 * Checks two ad services that take a dispatcher and answer each show through a callback: one
 * follows a script, the other runs a visible countdown. Answers travel through the dispatcher, so
 * the tests collect them in a vector and compare them after Drain. The countdown service also
 * needs Tick to move its time, and both need Initialize before they report an ad as ready.
 */
#include "engine/platform/DesktopAds.h"
#include "engine/platform/ScriptedAds.h"

#include "engine/core/Log.h"
#include "engine/util/MainThreadDispatcher.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::AdResult;
using engine::AdsScript;
using Answer = engine::AdsScript::Answer;

struct ScriptCase {
  const char* name;
  AdsScript script;
  bool initialize;
  const char* placement;
  bool ready;                      // what IsReady(placement) answers
  std::optional<AdResult> result;  // what the show answers; none: it never answers
};

TEST(ScriptedAds, AnswersAsScripted) {
  // The script's first field is the readiness of placements that its map does not name, and an
  // entry in the map wins over it. With {false, {{"rewardedVideo", true}}, Skipped} that placement
  // is ready and its show answers Skipped. A show that is not ready answers Failed, whatever
  // answer the script holds.
  const std::vector<ScriptCase> cases = {
      {"finished", {true, {}, Answer::Finished}, true, "", true, AdResult::Finished},
      {"skipped", {true, {}, Answer::Skipped}, true, "", true, AdResult::Skipped},
      {"failed", {true, {}, Answer::Failed}, true, "", true, AdResult::Failed},
      {"never answers", {true, {}, Answer::Never}, true, "", true, std::nullopt},
      {"not ready fails", {false, {}, Answer::Finished}, true, "", false, AdResult::Failed},
      {"named placement not ready",
       {true, {{"rewardedVideo", false}}, Answer::Finished},
       true,
       "rewardedVideo",
       false,
       AdResult::Failed},
      {"only the named placement ready",
       {false, {{"rewardedVideo", true}}, Answer::Skipped},
       true,
       "rewardedVideo",
       true,
       AdResult::Skipped},
      {"not initialised", {true, {}, Answer::Finished}, false, "", false, AdResult::Failed},
  };
  for (const ScriptCase& c : cases) {
    engine::MainThreadDispatcher dispatcher;
    engine::ScriptedAds ads(dispatcher, c.script);
    if (c.initialize) ads.Initialize("7816452", false);
    EXPECT_EQ(ads.IsReady(c.placement), c.ready) << c.name;

    std::vector<AdResult> results;
    ads.Show(c.placement, [&](AdResult result) { results.push_back(result); });
    EXPECT_TRUE(results.empty()) << c.name << ": answered inside Show";
    // Ten drains rather than one, so that an answer coming late or twice would still land in
    // results.
    for (int frame = 0; frame < 10; ++frame) dispatcher.Drain();

    if (c.result) {
      EXPECT_EQ(results, std::vector<AdResult>{*c.result}) << c.name;
    } else {
      EXPECT_TRUE(results.empty()) << c.name;
      EXPECT_EQ(ads.unanswered(), 1) << c.name;
    }
  }
}

TEST(ScriptedAds, KeepsTheGameIdAndCountsShows) {
  engine::MainThreadDispatcher dispatcher;
  engine::ScriptedAds ads(dispatcher);
  EXPECT_FALSE(ads.initialized());
  ads.Initialize("7816452", false);
  ads.Show("", nullptr);
  // The script may change between shows: the first show ran under the default one, so just the
  // second counts as unanswered. Both shows pass a null callback, which must still be counted and
  // must not be called.
  ads.SetScript({true, {}, Answer::Never});
  ads.Show("", nullptr);
  dispatcher.Drain();
  EXPECT_EQ(ads.gameId(), "7816452");
  EXPECT_FALSE(ads.testMode());
  EXPECT_EQ(ads.shows(), 2);
  EXPECT_EQ(ads.unanswered(), 1);
}

// Members are built in declaration order, so the dispatcher must stay above ads, which takes it on
// construction.
struct DesktopAdsTest : ::testing::Test {
  engine::MainThreadDispatcher dispatcher;
  engine::DesktopAds ads{dispatcher};
  std::vector<AdResult> results;

  void SetUp() override { ads.Initialize("7816452", false); }
  void ShowOne() {
    ads.Show("rewardedVideo", [this](AdResult result) { results.push_back(result); });
  }
};

TEST_F(DesktopAdsTest, TheStandInVideoCountsDownFiveSecondsAndFinishes) {
  ShowOne();
  EXPECT_TRUE(ads.overlay().visible);
  EXPECT_EQ(ads.overlay().placement, "rewardedVideo");
  EXPECT_EQ(ads.overlay().countdown, 5);
  EXPECT_FALSE(ads.IsReady());

  std::vector<int> shown;
  // Recording just the changes turns 240 steps of 1/60 s into the list of numbers a player would
  // see, so a skipped or returning number fails the comparison.
  for (int frame = 0; frame < 4 * 60; ++frame) {
    ads.Tick(1.f / 60);
    if (shown.empty() || shown.back() != ads.overlay().countdown) shown.push_back(ads.overlay().countdown);
  }
  EXPECT_EQ(shown, (std::vector<int>{5, 4, 3, 2, 1}));
  dispatcher.Drain();
  EXPECT_TRUE(results.empty()) << "not finished after 4 s";

  // About 1 s of the five is left, so 1.01 s passes the end despite rounding in the 240 summed
  // steps. The overlay closes within Tick, while the answer waits for Drain.
  ads.Tick(1.01f);
  EXPECT_FALSE(ads.overlay().visible);
  dispatcher.Drain();
  EXPECT_EQ(results, std::vector<AdResult>{AdResult::Finished});
  EXPECT_TRUE(ads.IsReady());
}

TEST_F(DesktopAdsTest, SkipAnswersSkippedOnceAndClosesTheOverlay) {
  ShowOne();
  ads.Tick(2.f);
  ads.Skip();
  // The second Skip and the long Tick find no running video, so neither may add another answer.
  ads.Skip();
  ads.Tick(10.f);
  dispatcher.Drain();
  EXPECT_EQ(results, std::vector<AdResult>{AdResult::Skipped});
  EXPECT_FALSE(ads.overlay().visible);
}

TEST_F(DesktopAdsTest, ASecondShowWhileOneRunsFailsAndTheFirstRunsOn) {
  ShowOne();
  engine::log::Capture log;
  ShowOne();
  dispatcher.Drain();
  EXPECT_EQ(results, std::vector<AdResult>{AdResult::Failed});
  EXPECT_TRUE(log.Contains("shown while not ready"));
  // Neither step may touch the remaining time. Had -3 been taken, 8 s would be left and the 5 s
  // step below would not finish the video.
  ads.Tick(NAN);
  ads.Tick(-3.f);
  EXPECT_EQ(ads.overlay().countdown, 5) << "bad steps are ignored";
  ads.Tick(5.f);
  dispatcher.Drain();
  EXPECT_EQ(results, (std::vector<AdResult>{AdResult::Failed, AdResult::Finished}));
}

TEST(DesktopAds, BeforeInitialiseNothingIsReady) {
  engine::MainThreadDispatcher dispatcher;
  engine::DesktopAds ads(dispatcher);
  std::vector<AdResult> results;
  EXPECT_FALSE(ads.IsReady());
  // A show before Initialize is still answered, so a caller waiting for its callback is not left
  // hanging.
  ads.Show("", [&](AdResult result) { results.push_back(result); });
  dispatcher.Drain();
  EXPECT_EQ(results, std::vector<AdResult>{AdResult::Failed});
  EXPECT_FALSE(ads.overlay().visible);
}

}  // namespace
