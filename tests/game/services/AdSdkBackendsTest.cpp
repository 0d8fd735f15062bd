// The two Android ad backends against the Java stand-ins of the ad SDK in a real JVM: the SDK's
// calls go out over JNI, its listener calls come back on its own threads and reach the ad facade's
// answers on the main thread.
#if QUELLMARK_HAS_JNI

#include "BuildPaths.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/ScriptedAds.h"
#include "engine/platform/jni/JniBridge.h"
#include "engine/store/KeyValueStore.h"
#include "game/core/GameGlobalData.h"
#include "game/core/PlayerPrefs.h"
#include "game/core/Singleton.h"
#include "game/services/AdBannerAction.h"
#include "game/services/AdInterAction.h"
#include "game/services/AdManager.h"
#include "game/services/AdVideoAction.h"
#include "game/services/PelmoSdkAndroid.h"
#include "game/services/PelmoSdkAndroidSimpleton.h"
#include "game/services/SdkUtils.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace drovelGame {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

constexpr const char* kStandIn = "com.vornalab.engine.AdSdkStandIn";
constexpr const char* kVideo = GameGlobalData::AD_VEDIO;
constexpr const char* kSecondVideo = "0f4c2a77-1b9e-4d3a-8c61-5e2d9b7a3f10";
constexpr const char* kInter = AdManager::AD_INTERSTITIAL;
constexpr const char* kBanner = "banner-1";
constexpr const char* kSecret = "dGEygC3cXSCqVQFfWPFaWQR3";

// What one event set was told, in order, as "OnLoad(id)"; filled from the SDK's threads.
class EventRecord {
 public:
  // Each callback holds a bare pointer to this record, while the returned set is shared with
  // whoever keeps it. The record must therefore outlive the last report, not just the backend.
  std::shared_ptr<AdEventListen> Listen() {
    auto event = std::make_shared<AdEventListen>();
    event->OnLoad = [this](const std::string& id) { Add("OnLoad(" + id + ")"); };
    event->OnShow = [this](const std::string& id) { Add("OnShow(" + id + ")"); };
    event->OnClick = [this](const std::string& id) { Add("OnClick(" + id + ")"); };
    event->OnClose = [this](const std::string& id) { Add("OnClose(" + id + ")"); };
    // The amount is cut to a whole number, so a reward of 0 reads "0" and not "0.000000".
    event->OnReward = [this](const std::string& id, const std::string& type, float amount) {
      Add("OnReward(" + id + ", " + type + ", " + std::to_string(static_cast<int>(amount)) + ")");
    };
    event->OnError = [this](const std::string& id, const std::string& msg) { Add("OnError(" + id + ", " + msg + ")"); };
    return event;
  }
  // Reading also empties the record, so an expectation sees just what arrived since the previous
  // Take(). Tests use a bare Take() to throw away reports they don't care about.
  std::vector<std::string> Take() {
    std::lock_guard lock(mutex_);
    return std::exchange(lines_, {});
  }

 private:
  void Add(std::string line) {
    std::lock_guard lock(mutex_);
    lines_.push_back(std::move(line));
  }
  std::mutex mutex_;
  std::vector<std::string> lines_;
};

class AdSdkBackendsTest : public ::testing::Test {
 protected:
  // If an assertion here fails, the test body is skipped but TearDown() still runs, possibly with
  // no bridge.
  void SetUp() override {
    Singletons::ResetAll();
    PlayerPrefs::Use(&store);
    AdManager::UseService(&ads);
    jni = engine::JniBridge::OverOwnVm(QUELLMARK_JAVA_CLASSPATH);
    ASSERT_TRUE(jni);
    ASSERT_TRUE(jni->ready());
    SdkUtils::UseBridge(jni.get());
    // A plain "finished" is the default answer for tests that set none. Taking the call log right
    // after drops whatever was logged so far, so a test can match its own calls exactly.
    Answer("finished");
    StandInCalls();
  }
  void TearDown() override {
    if (!jni) return;
    // Reports a test left held are let out and run to their end first. Only then do the singletons
    // go, and a second Settle() lets calls made during that teardown finish before the bridge is
    // withdrawn.
    jni->CallStatic(kStandIn, "releaseReports");
    Settle();
    Singletons::ResetAll();
    Settle();
    SdkUtils::UseBridge(nullptr);
    AdManager::UseService(nullptr);
    GameGlobalData::ResetToDefaults();
    PlayerPrefs::Use(nullptr);
  }

  // How the next shows of the stand-ins answer, one word a show ("skipped finished").
  void Answer(const std::string& how) { jni->CallStatic(kStandIn, "answerShows", {how}); }
  // The UI thread and the SDK's thread have run all that was asked of them.
  void Settle() { jni->CallStatic(kStandIn, "settle"); }
  // What the SDK reported reaches the main thread, including what that asked of the SDK in turn.
  void Deliver() {
    // One round brings a report to the main thread. What the game asks of the SDK in reply, such
    // as the load after an interstitial's close, needs the next Settle() to run and the next frame
    // to be answered. Three rounds cover such a chain.
    for (int round = 0; round < 3; ++round) {
      Settle();
      world.StepFrames(1);
    }
  }
  // The log is emptied by reading it: two calls in a row give the first lines once and then only
  // what came after.
  std::vector<std::string> StandInCalls() {
    return jni->CallStatic<std::vector<std::string>>("com.vornalab.engine.StandInLog", "take");
  }

  AdManager& manager() { return AdManager::Instance(); }
  // The facade set up as the game would: keys, one sink per kind, then the backend.
  void StartBackend(int type, std::vector<std::string> videos = {kVideo}) {
    // CreateSDK() comes last because the backend announces the placements registered by then. With
    // two video ids the simplified backend makes two initRewardedVideoAd calls as it starts.
    manager().InitSdk("1234567", kSecret, "gp", "0123456789abcdef01234567");
    manager().InitBanner<AdBannerAction>({kBanner});
    manager().InitInterstitial<AdInterAction>({kInter});
    manager().InitVideo<AdVideoAction>(videos);
    manager().CreateSDK(type);
    // A failed assertion leaves only this helper, not the test that called it.
    ASSERT_NE(manager().advertisement(), nullptr);
  }
  // A video request the way the facade keeps one: the placement's next show answers it.
  void ShowVideo(const std::string& id, const std::string& name) {
    // Goes to the backend directly instead of through the facade's own video call, so the
    // completion has to be registered by hand, and before the show. Several completions for one id
    // may wait at once; they are answered in the order they were registered.
    manager().OnComplete(id, Record(name));
    manager().advertisement()->ShowVideo(id, "getgold");
  }
  // The completion writes to the list without a lock, which holds as long as it runs on the main
  // thread, inside Deliver().
  AdManager::Completion Record(const std::string& name) {
    return [this, name](bool watched) { answers.push_back(name + (watched ? ": yes" : ": no")); };
  }
  // For tests that build a backend without the facade. The events then run on the SDK's thread and
  // land in the locked records, so Settle() is enough and no frame has to be stepped.
  AdArgs ArgsReportingToTheRecords() {
    AdArgs args;
    args.Appkey = "1234567";
    args.Appsecret = kSecret;
    args.BannerIDs = {kBanner};
    args.InterstitialIDs = {kInter};
    args.VideoIDs = {kVideo};
    args.BannerEvent = banner.Listen();
    args.InterstitialEvent = inter.Listen();
    args.VideoEvent = video.Listen();
    return args;
  }

  // The world stands before the scripted ads because they take its dispatcher when they are built.
  // All members are destroyed after TearDown(), whose settling lets the SDK's threads finish with
  // the event records first.
  engine::World world;
  engine::KeyValueStore store{":memory:"};
  engine::ScriptedAds ads{world.dispatcher()};
  engine::log::Capture log;
  std::unique_ptr<engine::JniBridge> jni;
  std::vector<std::string> answers;  // main thread only
  // Event sets of backends made by a test itself; they outlive the SDK's last report.
  EventRecord banner, inter, video;
};

TEST_F(AdSdkBackendsTest, TheObjectBackendMakesOneJavaObjectPerKindForItsFirstPlacement) {
  StartBackend(AdManager::TYPE_PELMO_ANDROID, {kVideo, kSecondVideo});
  // Two video placements are registered, yet a single rewarded object is made, for the first of
  // them.
  EXPECT_THAT(StandInCalls(),
              ElementsAre("PelmoSdk.init(1234567, (secret), gp)", std::string("PelmoBannerAd.<init>(") + kBanner + ")",
                          std::string("PelmoBannerAd.setAdListener(") + kBanner + ")",
                          std::string("PelmoInterstitialAd.<init>(") + kInter + ")",
                          std::string("PelmoInterstitialAd.setAdListener(") + kInter + ")",
                          std::string("PelmoRewardedVideoAd.getInstance(") + kVideo + ")",
                          std::string("PelmoRewardedVideoAd.setAdListener(") + kVideo + ")"));

  // A show of the second video placement shows the one video object and answers its own request.
  ShowVideo(kVideo, "first placement");
  ShowVideo(kSecondVideo, "second placement");
  Deliver();
  EXPECT_THAT(StandInCalls(), ElementsAre(std::string("PelmoRewardedVideoAd.show(") + kVideo + ")",
                                          std::string("PelmoRewardedVideoAd.show(") + kVideo + ")"));
  // Both shows went out under the first id, so it is the backend that must remember which
  // placement asked; otherwise the second request would stay unanswered.
  EXPECT_THAT(answers, ElementsAre("first placement: yes", "second placement: yes"));
}

TEST_F(AdSdkBackendsTest, EachReportNamesThePlacementOfItsOwnKindsShow) {
  PelmoSdkAndroid backend(*jni);
  backend.Init(ArgsReportingToTheRecords());
  Answer("skipped");

  // A load before any show names no placement.
  backend.LoadVideo(kVideo);
  Settle();
  // The empty parentheses are an empty id.
  EXPECT_THAT(video.Take(), ElementsAre("OnLoad()"));

  // A video and then an interstitial asked before the SDK reports either: the video's reports
  // still name the video's placement.
  backend.ShowVideo(kSecondVideo, "getgold");
  backend.ShowInterstitial(kInter, "home");
  backend.ShowBanner("banner-2", "home");
  Settle();
  // A skipped video closes without a reward: OnShow, OnClose and no OnReward between them.
  EXPECT_THAT(video.Take(),
              ElementsAre(std::string("OnShow(") + kSecondVideo + ")", std::string("OnClose(") + kSecondVideo + ")"));
  EXPECT_THAT(inter.Take(), ElementsAre(std::string("OnShow(") + kInter + ")", std::string("OnClose(") + kInter + ")"));
  EXPECT_THAT(banner.Take(), ElementsAre("OnShow(banner-2)"));

  // After the show, a load names the kind's last show.
  backend.LoadVideo(kVideo);
  Settle();
  EXPECT_THAT(video.Take(), ElementsAre(std::string("OnLoad(") + kSecondVideo + ")"));
}

TEST_F(AdSdkBackendsTest, AFinishedVideoReportsItsRewardBeforeTheCloseAndAFailureCarriesCodeAndMessage) {
  PelmoSdkAndroid backend(*jni);
  backend.SetDebug(true);
  backend.Init(ArgsReportingToTheRecords());
  // One word for each show: the first video finishes, the second fails.
  Answer("finished failed");
  backend.ShowVideo(kVideo, "getgold");
  backend.ShowVideo(kSecondVideo, "retry");
  Settle();
  // The reward arrives with an empty type and amount 0. The failed show gets no OnShow, and its
  // code 3 is joined to the message without a separator, as "3no fill", while the log line puts a
  // comma between them.
  EXPECT_THAT(
      video.Take(),
      ElementsAre(std::string("OnShow(") + kVideo + ")", std::string("OnReward(") + kVideo + ", , 0)",
                  std::string("OnClose(") + kVideo + ")", std::string("OnError(") + kSecondVideo + ", 3no fill)"));
  for (const char* line : {"video CallBack_AdShow", "video CallBack_AdReward", "video CallBack_AdClose",
                           "video CallBack_AdError3, no fill"}) {
    EXPECT_TRUE(log.Contains(line)) << line;
  }
}

TEST_F(AdSdkBackendsTest, ObjectBackendRoundTripsAnswerEachRequestOnce) {
  StartBackend(AdManager::TYPE_PELMO_ANDROID);
  // Two requests of one placement outstanding at once, then one of another kind.
  Answer("skipped finished failed");
  // Three words serve four shows, and the last one goes on applying: the videos are skipped,
  // finished and failed, and the interstitial fails too.
  ShowVideo(kVideo, "skipped");
  ShowVideo(kVideo, "finished");
  ShowVideo(kVideo, "failed");
  manager().ShowInterstitial(kInter, "home", Record("interstitial"));
  // Nothing may be answered inside the show calls; answers wait until the main thread steps.
  EXPECT_THAT(answers, IsEmpty());
  Deliver();
  EXPECT_THAT(answers, ElementsAre("skipped: no", "finished: yes", "failed: no", "interstitial: no"));
  // Of the three videos only the finished one counts.
  EXPECT_EQ(GameGlobalData::ShowVideoTimes, 1);

  answers.clear();
  Answer("finished");
  manager().ShowInterstitial(kInter, "home", Record("interstitial"));
  Deliver();
  EXPECT_THAT(answers, ElementsAre("interstitial: yes"));
  // The close asked for the next interstitial.
  EXPECT_THAT(StandInCalls(), Contains(std::string("PelmoInterstitialAd.load(") + kInter + ")"));
}

TEST_F(AdSdkBackendsTest, AFailedInterstitialIsLoadedAgainAfterTheReloadTime) {
  StartBackend(AdManager::TYPE_PELMO_ANDROID);
  Answer("failed");
  manager().ShowInterstitial(kInter, "home", Record("interstitial"));
  Deliver();
  EXPECT_THAT(answers, ElementsAre("interstitial: no"));
  const std::string load = std::string("PelmoInterstitialAd.load(") + kInter + ")";
  // The two steps bracket the wait: no load after 9.5 seconds, a load once 10.5 have passed. The
  // first look also empties the call log, so the second can only match a new load.
  world.StepSeconds(9.5);
  Settle();
  EXPECT_THAT(StandInCalls(), Not(Contains(load)));
  world.StepSeconds(1);
  Settle();
  EXPECT_THAT(StandInCalls(), Contains(load));
}

TEST_F(AdSdkBackendsTest, TheSimplifiedBackendAnnouncesEveryPlacementAndRoundTripsByPlacement) {
  manager().isDebug = true;
  StartBackend(AdManager::TYPE_PELMO_ANDROID_SIMPLETON, {kVideo, kSecondVideo});
  Settle();
  // The SDK's own thread reports (and logs) beside the calls of the main thread.
  std::vector<std::string> calls, reported;
  // Two threads write to this log, so how their lines interleave is not fixed, but the order
  // within each thread is. Splitting the list lets both halves be matched exactly. The
  // registCallBack line is the one pelmoSDKELog call that belongs to the main thread.
  for (std::string& call : StandInCalls()) {
    const bool fromSdkThread = call.starts_with("Simpleton.pelmoSDKELog(") && !call.ends_with("registCallBack)");
    (fromSdkThread ? reported : calls).push_back(std::move(call));
  }
  EXPECT_THAT(calls,
              ElementsAre("Simpleton.init(1234567, (secret))", "Simpleton.pelmoSDKELog(Simpleton registCallBack)",
                          "Simpleton.setSimpletonListener()", std::string("Simpleton.initBannerAd(") + kBanner + ")",
                          std::string("Simpleton.initInterstitialAd(") + kInter + ")",
                          std::string("Simpleton.initRewardedVideoAd(") + kVideo + ")",
                          std::string("Simpleton.initRewardedVideoAd(") + kSecondVideo + ")"));
  // Each placement gives two lines, the SDK's load report and then the backend's OnLoaded with the
  // same kind and id.
  EXPECT_THAT(reported,
              ElementsAre("Simpleton.pelmoSDKELog(PelmoSDK初始化成功-----PelmoSDKInitSucess)",
                          std::string("Simpleton.pelmoSDKELog(onAdLoadSucceed:banner,") + kBanner + ")",
                          std::string("Simpleton.pelmoSDKELog(OnLoaded adType=banner id=") + kBanner + ")",
                          std::string("Simpleton.pelmoSDKELog(onAdLoadSucceed:interest,") + kInter + ")",
                          std::string("Simpleton.pelmoSDKELog(OnLoaded adType=interest id=") + kInter + ")",
                          std::string("Simpleton.pelmoSDKELog(onAdLoadSucceed:reward,") + kVideo + ")",
                          std::string("Simpleton.pelmoSDKELog(OnLoaded adType=reward id=") + kVideo + ")",
                          std::string("Simpleton.pelmoSDKELog(onAdLoadSucceed:reward,") + kSecondVideo + ")",
                          std::string("Simpleton.pelmoSDKELog(OnLoaded adType=reward id=") + kSecondVideo + ")"));

  // The words are used up in order of the shows, across kinds: first video finished, second
  // skipped, third failed, interstitial finished.
  Answer("finished skipped failed finished");
  ShowVideo(kVideo, "finished");
  ShowVideo(kSecondVideo, "skipped");
  ShowVideo(kVideo, "failed");
  manager().ShowInterstitial(kInter, "home", Record("interstitial"));
  Deliver();
  EXPECT_THAT(answers, ElementsAre("finished: yes", "skipped: no", "failed: no", "interstitial: yes"));
  // The finished interstitial is answered yes but does not add to the video count.
  EXPECT_EQ(GameGlobalData::ShowVideoTimes, 1);
  EXPECT_THAT(StandInCalls(), Contains(std::string("Simpleton.showVideoAd(") + kSecondVideo + ", getgold)"));
}

TEST_F(AdSdkBackendsTest, TheSimplifiedBackendRoutesByTheExactAdTypeText) {
  PelmoSdkAndroidSimpleton backend(*jni);
  backend.Init(ArgsReportingToTheRecords());
  Settle();
  // Init() already made the SDK report a load for each placement; these are cleared so that each
  // case below starts from empty records.
  banner.Take();
  inter.Take();
  video.Take();

  struct Case {
    const char* adType;
    EventRecord* to;
  };
  // Only the exact lower-case "interest" and "reward" pick their kinds. Other text, including
  // "Interest" and the empty string, falls to the banner.
  for (const Case& c : {Case{"interest", &inter}, Case{"reward", &video}, Case{"Interest", &banner},
                        Case{"banner", &banner}, Case{"", &banner}}) {
    SCOPED_TRACE(c.adType);
    jni->CallStatic(kStandIn, "reportSimpletonLoad", {std::string(c.adType), std::string("p1")});
    Settle();
    // The expected record is emptied here, so the three checks that follow prove that one report
    // came and went nowhere else.
    EXPECT_THAT(c.to->Take(), ElementsAre("OnLoad(p1)"));
    EXPECT_THAT(banner.Take(), IsEmpty());
    EXPECT_THAT(inter.Take(), IsEmpty());
    EXPECT_THAT(video.Take(), IsEmpty());
  }

  // An error names no placement: it goes to the show that waits, else the message stands in.
  Answer("failed");
  backend.ShowInterstitial(kInter, "home");
  Settle();
  EXPECT_THAT(inter.Take(), ElementsAre(std::string("OnError(") + kInter + ", no fill)"));
  // Being unknown to Init() does not matter: the show is waiting, so its id is used.
  backend.ShowInterstitial("never-announced", "home");
  Settle();
  EXPECT_THAT(inter.Take(), ElementsAre("OnError(never-announced, no fill)"));
  // Called on the SDK itself, past the backend, so no show is waiting there and the message fills
  // the id's place as well.
  jni->CallStatic("com.brenlo.ads.simple.Simpleton", "showInterstitialAd",
                  {std::string("never-announced"), std::string("home")});
  Settle();
  EXPECT_THAT(inter.Take(), ElementsAre("OnError(no fill, no fill)"));
}

TEST_F(AdSdkBackendsTest, TheSimplifiedBackendAsksTheSdkWhetherAPlacementIsLoaded) {
  PelmoSdkAndroidSimpleton backend(*jni);
  backend.SetDebug(true);
  backend.Init(ArgsReportingToTheRecords());
  // The question is answered at once, without Settle(), and an id that was not announced counts as
  // not loaded.
  EXPECT_TRUE(backend.IsLoad(kVideo));
  EXPECT_FALSE(backend.IsLoad("never-announced"));
  EXPECT_TRUE(log.Contains(std::string("IsLoad---------------------------:") + kVideo + "@@True"));
  EXPECT_TRUE(log.Contains("IsLoad---------------------------:never-announced@@False"));
}

TEST_F(AdSdkBackendsTest, ReportsAfterTheBackendIsGoneAreDropped) {
  for (int type : {AdManager::TYPE_PELMO_ANDROID, AdManager::TYPE_PELMO_ANDROID_SIMPLETON}) {
    SCOPED_TRACE(type);
    StartBackend(type);
    Settle();
    // Holding the reports makes the order certain: Settle() lets the shows reach the SDK, the
    // backend is then destroyed, and only afterwards are the answers released.
    jni->CallStatic(kStandIn, "holdReports");
    ShowVideo(kVideo, "video");
    manager().ShowInterstitial(kInter, "home", Record("interstitial"));
    Settle();
    // The game lets go of the ad facade, and with it the backend, before the SDK answers.
    Singletons::ResetAll();
    // The bridge is handed over again after the reset, so the second round can start its backend
    // on it.
    SdkUtils::UseBridge(jni.get());
    jni->CallStatic(kStandIn, "releaseReports");
    Deliver();
    // The answers are not cleared between rounds, so the check in the second round covers both
    // backends.
    EXPECT_THAT(answers, IsEmpty());
  }
  EXPECT_TRUE(log.Contains("dropped: its native listener is gone"));
}

TEST_F(AdSdkBackendsTest, NoLogCarriesTheAdSecret) {
  // Debug output is switched on before the backends start, so that their extra lines are searched
  // too.
  manager().isDebug = true;
  for (int type : {AdManager::TYPE_PELMO_ANDROID, AdManager::TYPE_PELMO_ANDROID_SIMPLETON}) {
    StartBackend(type);
    Deliver();
  }
  for (const std::string& line : log.Lines()) EXPECT_THAT(line, Not(HasSubstr(kSecret)));
  for (const std::string& call : StandInCalls()) EXPECT_THAT(call, Not(HasSubstr(kSecret)));
}

}  // namespace
}  // namespace drovelGame

#endif  // QUELLMARK_HAS_JNI
