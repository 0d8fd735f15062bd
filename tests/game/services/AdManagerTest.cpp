/*
 * Covers rewarded videos, the event sinks kept per placement and the making of an SDK backend.
 * Show requests go to a scripted service that answers through the world's dispatcher, so their
 * callbacks run when a later frame is stepped. The sink tests report from a second thread, and the
 * results wait for the main thread before a callback or the video counter is touched. InitSdk has
 * to come before sinks and backends, which depend on the record it makes. Service, store and
 * manager are shared through statics, which the fixture sets and clears around a test.
 */
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/ScriptedAds.h"
#include "engine/store/KeyValueStore.h"
#include "game/core/GameGlobalData.h"
#include "game/core/PlayerPrefs.h"
#include "game/core/Singleton.h"
#include "game/services/AdBannerAction.h"
#include "game/services/AdInterAction.h"
#include "game/services/AdManager.h"
#include "game/services/AdVideoAction.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <thread>
#include <vector>

namespace drovelGame {
namespace {

using Answer = engine::AdsScript::Answer;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
constexpr const char* kVideo = GameGlobalData::AD_VEDIO;

// Readiness keeps the script's default, under which a video can be shown.
engine::AdsScript Answering(Answer answer) {
  engine::AdsScript script;
  script.answer = answer;
  return script;
}
engine::AdsScript Ready(bool ready) {
  engine::AdsScript script;
  script.ready = ready;
  return script;
}

class AdManagerTest : public ::testing::Test {
 protected:
  // The service is set before the manager is first used, because that first use initialises it.
  AdManagerTest() {
    Singletons::ResetAll();
    PlayerPrefs::Use(&store);
    AdManager::UseService(&ads);
  }
  ~AdManagerTest() override {
    // The manager is dropped while the service and the store still exist. Both are fields that die
    // after this body, so the static pointers to them are cleared here.
    Singletons::ResetAll();
    AdManager::UseService(nullptr);
    GameGlobalData::ResetToDefaults();
    PlayerPrefs::Use(nullptr);
  }

  AdManager& manager() { return AdManager::Instance(); }
  // A callback that records each answer.
  AdManager::Completion Record() {
    return [this](bool watched) { answers.push_back(watched); };
  }

  // Declared before ads, which takes its dispatcher: fields are built in this order and destroyed
  // in reverse.
  engine::World world;
  engine::KeyValueStore store{":memory:"};
  engine::ScriptedAds ads{world.dispatcher()};
  engine::log::Capture log;
  // One entry per call, in order of arrival, so an empty list means that no callback has run.
  std::vector<bool> answers;
};

TEST_F(AdManagerTest, FirstUseStartsTheServiceWithTheAndroidGameId) {
  manager();
  EXPECT_TRUE(ads.initialized());
  EXPECT_EQ(ads.gameId(), "7816452");
  EXPECT_FALSE(ads.testMode());
}

TEST_F(AdManagerTest, EveryOfferMayBeShown) {
  // An empty id and an unknown one are accepted just like the real placements.
  for (const char* id : {kVideo, AdManager::AD_INTERSTITIAL, "", "anything"})
    EXPECT_TRUE(manager().IsLoad(id, "retry"));
}

TEST_F(AdManagerTest, AVideoAnswersOnceLaterWithWhetherItWasWatchedToTheEnd) {
  struct Case {
    Answer answer;
    // A skipped and a failed video both answer false, so a caller cannot tell them apart. Never
    // leaves the callback uncalled.
    std::vector<bool> expected;
  };
  for (const Case& c : {Case{Answer::Finished, {true}}, Case{Answer::Skipped, {false}}, Case{Answer::Failed, {false}},
                        Case{Answer::Never, {}}}) {
    SCOPED_TRACE(static_cast<int>(c.answer));
    answers.clear();
    ads.SetScript(Answering(c.answer));
    // The placement and the tag change nothing: the interstitial's id still gets the rewarded video.
    manager().ShowVideo(AdManager::AD_INTERSTITIAL, "getgold", Record());
    EXPECT_THAT(answers, IsEmpty());  // never inside the call
    // More frames than one answer needs, so that a second answer would show up as an extra entry.
    world.StepFrames(3);
    EXPECT_EQ(answers, c.expected);
  }
  EXPECT_EQ(ads.shows(), 4);
}

TEST_F(AdManagerTest, OutstandingRequestsAnswerTheirOwnCallers) {
  std::vector<std::string> order;
  manager().ShowVideo(kVideo, "getgold", [&](bool w) { order.push_back(w ? "gold" : "no gold"); });
  // Changed between the two requests: the first keeps the answer that was scripted when it was
  // shown, and the second gets the new one.
  ads.SetScript(Answering(Answer::Skipped));
  manager().ShowRewardedAds([&](bool w) { order.push_back(w ? "task" : "no task"); });
  world.StepFrames(1);
  EXPECT_THAT(order, ElementsAre("gold", "no task"));
}

TEST_F(AdManagerTest, NoVideoReadyLeavesTheCallbackUncalledAndSaysSoTwice) {
  ads.SetScript(Ready(false));
  // Not even false is answered here, so a caller that waits for its callback would wait for good.
  manager().ShowVideo(kVideo, "retry", Record());
  world.StepFrames(3);
  EXPECT_THAT(answers, IsEmpty());
  EXPECT_EQ(ads.shows(), 0);
  EXPECT_EQ(log.Count("rewarded video"), 2);
  EXPECT_TRUE(log.Contains("not ready"));
}

TEST_F(AdManagerTest, WithoutAServiceNoVideoIsEverReady) {
  AdManager::UseService(nullptr);
  manager().ShowVideo(kVideo, "retry", Record());
  world.StepFrames(1);
  EXPECT_THAT(answers, IsEmpty());
  EXPECT_FALSE(manager().GetRewardedAdsReady());
}

TEST_F(AdManagerTest, AResultNeverReachesACallerThatIsGone) {
  engine::GameObject* screen = world.CreateObject("screen");
  manager().ShowVideo(kVideo, "getgold", Record(), *screen);
  // Destroyed after the request and before the frame that would deliver its answer. The object
  // passed last is what the callback depends on.
  world.DestroyImmediate(screen);
  world.StepFrames(1);
  EXPECT_THAT(answers, IsEmpty());

  engine::GameObject* alive = world.CreateObject("alive");
  // The same request with a living object, to show that it was the destruction that held the
  // answer back.
  manager().ShowVideo(kVideo, "getgold", Record(), *alive);
  world.StepFrames(1);
  EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(AdManagerTest, AResultAfterTheManagerIsGoneIsDropped) {
  manager().ShowVideo(kVideo, "getgold", Record());
  // The service has yet to answer when the manager goes, so the answer arrives in the next frame
  // with its manager gone.
  Singletons::ResetAll();
  world.StepFrames(1);
  EXPECT_THAT(answers, IsEmpty());
}

// A service that reports every show twice, as a faulty SDK might.
class TwiceAds : public engine::AdsService {
 public:
  void Initialize(std::string, bool) override {}
  bool IsReady(std::string_view) const override { return true; }
  // Answers inside the call, unlike the scripted service, so the test needs no frame.
  void Show(std::string_view, ResultCallback onResult) override {
    onResult(engine::AdResult::Finished);
    onResult(engine::AdResult::Skipped);
  }
};

TEST_F(AdManagerTest, ACallerHearsOnceHoweverOftenTheServiceReports) {
  TwiceAds twice;
  AdManager::UseService(&twice);
  manager().ShowRewardedAds(Record());
  // The first report counts: Finished gives true and the Skipped after it is ignored.
  EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(AdManagerTest, TheCallbackLessRequestCallsTheResultHook) {
  int results = 0;
  // The hook is given no result, and it runs for a failed video too.
  manager().onAdResult = [&] { ++results; };
  ads.SetScript(Answering(Answer::Failed));
  manager().ShowRewardedAds();
  world.StepFrames(1);
  EXPECT_EQ(results, 1);
  // A finished video is not counted on this path.
  EXPECT_EQ(GameGlobalData::ShowVideoTimes, 0);
}

TEST_F(AdManagerTest, ReadinessAsksTheRewardedPlacementThenTheDefaultOne) {
  struct Case {
    // Without a value the rewarded placement gets no entry of its own in the script and answers as
    // the fallback does.
    std::optional<bool> rewarded;
    bool fallback;
    bool expected;
  };
  for (const Case& c :
       {Case{true, false, true}, Case{false, true, true}, Case{std::nullopt, true, true}, Case{false, false, false}}) {
    engine::AdsScript script = Ready(c.fallback);
    if (c.rewarded) script.readyByPlacement["rewardedVideo"] = *c.rewarded;
    ads.SetScript(script);
    EXPECT_EQ(manager().GetRewardedAdsReady(), c.expected);
  }
  EXPECT_EQ(manager().rewardedVideoZone, "rewardedVideo");
}

TEST_F(AdManagerTest, SinksNeedTheStartUpRecordFirst) {
  // Asked for before InitSdk: the request is logged, and neither a record nor a sink for the
  // placement exists afterwards.
  manager().InitVideo<AdVideoAction>({kVideo});
  EXPECT_TRUE(log.Contains("AdArgs参数为空,请先执行InitSdkID"));
  EXPECT_EQ(manager().adArgs(), nullptr);
  EXPECT_EQ(manager().ActionFor(kVideo), nullptr);

  manager().InitSdk("key", "secret", "gp", "um");
  manager().InitBanner<AdBannerAction>({"banner"});
  manager().InitVideo<AdVideoAction>({kVideo, "second"});
  const AdArgs* args = manager().adArgs();
  ASSERT_NE(args, nullptr);
  EXPECT_EQ(args->Appkey, "key");
  EXPECT_EQ(args->UMKey, "um");
  EXPECT_THAT(args->VideoIDs, ElementsAre(kVideo, "second"));
  EXPECT_EQ(args->BannerEvent, nullptr);  // the banner's sink keeps no events
  ASSERT_NE(args->VideoEvent, nullptr);
  EXPECT_TRUE(args->VideoEvent->OnReward);
  // An event that the sink does not handle stays empty, so it has to be tested before it is
  // called.
  EXPECT_FALSE(args->VideoEvent->OnStart);
  // Placements named in one call share one sink.
  EXPECT_EQ(manager().ActionFor(kVideo), manager().ActionFor("second"));
}

TEST_F(AdManagerTest, APlacementKeepsItsFirstSink) {
  // The repeated id is logged and skipped, and the one after it is still registered.
  auto first = manager().CreateAdAction<AdInterAction>({"a", "a", "b"});
  EXPECT_EQ(log.Count("CreateAdAction is contain:a"), 1);
  auto second = manager().CreateAdAction<AdInterAction>({"b"});
  EXPECT_TRUE(log.Contains("CreateAdAction is contain:b"));
  EXPECT_EQ(manager().ActionFor("a"), first.get());
  EXPECT_EQ(manager().ActionFor("b"), first.get());
  // A sink is made and returned even when its placement is taken, but the placement goes on using
  // the first.
  EXPECT_NE(second, nullptr);
}

TEST_F(AdManagerTest, WithoutAnAdSecretNoBackendIsMadeAndTheLogSaysWhy) {
  for (int type : {AdManager::TYPE_PELMO_ANDROID, AdManager::TYPE_PELMO_ANDROID_SIMPLETON}) {
    manager().CreateSDK(type);  // no start-up record at all
    manager().InitSdk("1234567", "", "gp", "um");
    manager().CreateSDK(type);
    EXPECT_EQ(manager().advertisement(), nullptr);
  }
  // Two calls for each of two types. In the second round the first call finds the record left by
  // the first round, whose secret is empty as well.
  EXPECT_EQ(log.Count("The ad SDK backend stays off: the ad secret is empty"), 4);
}

TEST_F(AdManagerTest, OnlyTheAndroidTypesMakeABackend) {
  // Set before the backends are made, since each of them is expected to carry the flag afterwards.
  manager().isDebug = true;
  manager().InitSdk("1234567", "c2VjcmV0", "gp", "um");
  manager().CreateSDK(AdManager::TYPE_PELMO_IOS);
  EXPECT_EQ(manager().advertisement(), nullptr);
  for (int type : {AdManager::TYPE_PELMO_ANDROID, AdManager::TYPE_PELMO_ANDROID_SIMPLETON}) {
    manager().CreateSDK(type);
    ASSERT_NE(manager().advertisement(), nullptr);
    EXPECT_TRUE(manager().advertisement()->isDebug());
  }
  // Debug is set before the start-up only for the simplified backend.
  EXPECT_EQ(log.Count("PelmoSdk 初始化"), 1);
}

TEST_F(AdManagerTest, WithoutABackendTheSdkOperationsOnlyWarn) {
  manager().LoadInterstitial(AdManager::AD_INTERSTITIAL);
  manager().ShowBanner("banner", "home");
  EXPECT_EQ(log.Count("no ad backend"), 2);

  // In test mode a show answers true within the call, with no backend and no frame needed.
  manager().isTest = true;
  manager().ShowInterstitial(AdManager::AD_INTERSTITIAL, "home", Record());
  EXPECT_THAT(answers, ElementsAre(true));
}

// The SDK reports on a thread of its own; what it reports reaches the game on the main thread.
void FromSdkThread(const std::function<void()>& report) { std::thread(report).join(); }

TEST_F(AdManagerTest, TheVideoSinkCompletesWithWhetherTheRewardCameBeforeTheClose) {
  manager().InitSdk("key", "secret", "gp", "um");
  manager().InitVideo<AdVideoAction>({kVideo});
  // Leaves a callback for the placement, to be used by its next close.
  manager().OnComplete(kVideo, Record());
  std::shared_ptr<AdEventListen> event = manager().adArgs()->VideoEvent;

  FromSdkThread([&] {
    // The reward only marks the video as watched; it is the close that sends the answer, so the
    // reward has to come first.
    event->OnReward(kVideo, "", 0);
    event->OnClose(kVideo);
  });
  // The thread has already finished, yet its result still waits for the next frame of the main
  // thread.
  EXPECT_THAT(answers, IsEmpty());
  EXPECT_EQ(GameGlobalData::ShowVideoTimes, 0);
  world.StepFrames(1);
  EXPECT_THAT(answers, ElementsAre(true));
  // A watched video is counted on this path, and the count is saved as well.
  EXPECT_EQ(GameGlobalData::ShowVideoTimes, 1);
  EXPECT_EQ(store.GetInt("ShowVideoTimes", 0), 1);

  // That request is answered: a second close answers nothing.
  FromSdkThread([&] { event->OnClose(kVideo); });
  world.StepFrames(1);
  EXPECT_THAT(answers, ElementsAre(true));

  // The reward was used up by the first close.
  manager().OnComplete(kVideo, Record());
  FromSdkThread([&] { event->OnClose(kVideo); });
  world.StepFrames(1);
  EXPECT_THAT(answers, ElementsAre(true, false));
}

TEST_F(AdManagerTest, AFailedInterstitialLoadIsRetriedAfterTenSecondsOfGameTime) {
  manager().isDebug = true;
  manager().InitSdk("key", "secret", "gp", "um");
  manager().InitInterstitial<AdInterAction>({AdManager::AD_INTERSTITIAL});
  manager().CreateSDK(AdManager::TYPE_PELMO_ANDROID);
  std::shared_ptr<AdEventListen> event = manager().adArgs()->InterstitialEvent;
  // The log line written by a load is how the test sees that one was asked for.
  const std::string load = std::string("LoadInterstitial-----------------------:") + AdManager::AD_INTERSTITIAL;

  FromSdkThread([&] { event->OnError(AdManager::AD_INTERSTITIAL, "3no fill"); });
  // Stops just short of the ten seconds; the 0.2 that follows brings the total to 10.1.
  world.StepSeconds(9.9);
  EXPECT_FALSE(log.Contains(load));
  world.StepSeconds(0.2);
  EXPECT_EQ(log.Count(load), 1);

  // A close completes the show and asks for the next ad, both on the main thread (the manager is
  // not to be reached from the SDK's thread).
  manager().ShowInterstitial(AdManager::AD_INTERSTITIAL, "home", Record());
  FromSdkThread([&] { event->OnClose(AdManager::AD_INTERSTITIAL); });
  EXPECT_EQ(log.Count(load), 1);
  world.StepFrames(1);
  EXPECT_EQ(log.Count(load), 2);
  // For an interstitial the close alone gives true, with no reward needed.
  EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(AdManagerTest, ARetryDueAfterAResetRecreatesNoManager) {
  manager().InitSdk("key", "secret", "gp", "um");
  manager().InitVideo<AdVideoAction>({kVideo});
  std::shared_ptr<AdEventListen> event = manager().adArgs()->VideoEvent;
  FromSdkThread([&] { event->OnError(kVideo, "no fill"); });
  world.StepFrames(1);  // the retry is armed

  Singletons::ResetAll();
  AdManager::UseService(nullptr);  // a manager made now would say so
  // Earlier lines are dropped, so a match below could come only from what happens after the reset.
  log.Clear();
  // Runs past the ten seconds after which the armed retry is due.
  world.StepSeconds(11);
  // The test's own pointer keeps the events alive, so the SDK can still report a close after the
  // manager has gone.
  FromSdkThread([&] { event->OnClose(kVideo); });
  world.StepFrames(1);
  EXPECT_FALSE(log.Contains("AdManager has no ads service"));
}

TEST_F(AdManagerTest, AReportAfterTheSinksWorldIsGoneIsDroppedWithAWarning) {
  // Declared outside the block so that it outlives the world in which its sink was made.
  std::shared_ptr<AdEventListen> event;
  {
    // The sinks tie themselves to this world's main thread and not to that of the fixture's world,
    // and it ends with the block.
    engine::World earlier;  // current while the sinks are made
    manager().InitSdk("key", "secret", "gp", "um");
    manager().InitVideo<AdVideoAction>({kVideo});
    manager().OnComplete(kVideo, Record());
    event = manager().adArgs()->VideoEvent;
  }
  FromSdkThread([&] { event->OnClose(kVideo); });
  // The fixture's world gets a frame too, to show that the result was dropped and not delivered
  // there instead.
  world.StepFrames(1);
  EXPECT_THAT(answers, IsEmpty());
  EXPECT_TRUE(log.Contains("AdAction has no main thread, dropped a result"));
}

}  // namespace
}  // namespace drovelGame
