// A level played in the whole game, through its start-up, frame loop and screens, with the finger
// driven by play scripts.
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/platform/ScriptedAds.h"
#include "engine/script/Script.h"
#include "engine/script/ScriptRunner.h"
#include "engine/store/KeyValueStore.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/Commands.h"
#include "game/flow/GameComponents.h"
#include "game/core/GameGlobalData.h"
#include "game/flow/GameManager.h"
#include "game/core/GamePlatform.h"
#include "game/core/Mediators.h"
#include "game/core/PlayerPrefs.h"
#include "game/core/Singleton.h"
#include "game/core/UIViewManager.h"
#include "game/core/Views.h"
#include "game/core/config/GameJson.h"
#include "game/screens/BattleView.h"
#include "game/screens/MainView.h"
#include "game/screens/ResultView.h"
#include "game/services/AdManager.h"
#include "game/services/UrlController.h"

#include <gtest/gtest.h>

#include <sstream>
#include <variant>

namespace drovelGame::testing {
namespace {

using GD = GameGlobalData;
using Type = ResultViewMediator::Type;

class FrameHost : public engine::ScriptHost {
 public:
  FrameHost(engine::World& world, engine::ScriptedAds& ads) : world_(world), ads_(ads) {}
  void Advance(double seconds) override { world_.StepSeconds(seconds); }
  std::string Screenshot(const std::string&) override { return {}; }
  std::string SetLanguage(const std::string&) override { return {}; }
  std::string SetClock(const std::string&) override { return {}; }
  std::string SetAds(const std::string& answer) override {
    engine::AdsScript script;
    if (answer == "skipped") script.answer = engine::AdsScript::Answer::Skipped;
    ads_.SetScript(script);
    return {};
  }

 private:
  engine::World& world_;
  engine::ScriptedAds& ads_;
};

class BattleFlowTest : public ::testing::Test {
 protected:
  BattleFlowTest() {
    Singletons::ResetAll();
    GD::ResetToDefaults();
    GamePlatform::Set(engine::Platform::Android);
    PlayerPrefs::Use(&store);
    // A player past the story, the tutorial and the first level's NPC lines, so that nothing
    // waits for a tap over the battle.
    store.SetInt("TutorialState", 3);
    store.SetInt("ShowFirstNpc", 1);
    store.SetString("NpcLevelID", "[1,2]");
    RegisterGameComponents();
    AdManager::UseService(&ads);
    world.random().Seed(1);
    engine::GameObject* scene = world.CreateObject("GameManager");
    scene->SetActive(false);
    GameManager* manager = scene->AddComponent<GameManager>();
    manager->urlController = scene->AddComponent<UrlController>();
    scene->SetActive(true);
    world.StepFrames(2);
  }
  ~BattleFlowTest() override {
    Singletons::ResetAll();
    AdManager::UseService(nullptr);
    GameJson::Instance().Reset();
    GD::ResetToDefaults();
    GamePlatform::Set(engine::Platform::Desktop);
    PlayerPrefs::Use(nullptr);
  }

  // What the home screen's start area sends.
  void StartLevel() {
    ApplicationFacade::Instance().SendNotification(Commands::GAME_START);
    ApplicationFacade::Instance().SendNotification(Mediators::BATTLE_START_GAME);
  }
  void Play(const std::string& text) {
    auto parsed = engine::ParseScript(text);
    ASSERT_TRUE(std::holds_alternative<std::vector<engine::ScriptCommand>>(parsed));
    engine::ScriptRunner runner(world, store, host, out);
    const auto error = runner.Run(std::get<std::vector<engine::ScriptCommand>>(parsed));
    ASSERT_FALSE(error) << error->ToString();
  }
  // Sweeps the held finger slowly across the lower field until `done`, for at most `seconds` of play.
  template <class Done>
  bool SweepUntil(Done done, double seconds) {
    Play("down 540 1500\nmove 380 1500 1.5\n");
    for (double played = 0; played < seconds; played += 6) {
      if (done()) return true;
      Play("move 700 1500 3\nmove 380 1500 3\n");
    }
    return done();
  }
  void LoseUntilTheReviveOffer();
  ResultViewMediator* result() {
    return ApplicationFacade::Instance().RetrieveMediatorAs<ResultViewMediator>(Mediators::RESULT);
  }
  bool ResultShows(Type type) {
    UIView* view = UIViewManager::Instance().GetView<ResultView>(Views::RESULT_VIEW);
    return view && view->IsShow() && result() && result()->curType() == type;
  }

  engine::World world;
  engine::KeyValueStore store{":memory:"};
  engine::ScriptedAds ads{world.dispatcher()};
  FrameHost host{world, ads};
  std::ostringstream out;
};

TEST_F(BattleFlowTest, APassedFirstLevelShowsTheRewardsAndCollectGoesHomeWithTheRunCoinsAddedOnce) {
  ASSERT_EQ(GD::GameState, GameState::Main);
  StartLevel();
  ASSERT_TRUE(SweepUntil([] { return GD::GameState == GameState::Result; }, 120)) << "level 1 not passed";
  EXPECT_EQ(GD::CurLevel, 1);
  Play("up\nwait 6\n");
  ASSERT_TRUE(ResultShows(Type::Pass));
  const float runCoins = GD::CurGetCoin;
  EXPECT_GT(runCoins, 0);
  const float before = GD::CurCoin;
  Play("tap TranPass/BtnGetReward\n");
  result()->Collect();  // a second tap that reaches the screen pays nothing more
  Play("wait 4\n");
  EXPECT_EQ(GD::GameState, GameState::Main);
  EXPECT_FLOAT_EQ(GD::CurCoin, before + runCoins);
  EXPECT_EQ(store.GetInt("CurLevel", 0), 1);
  EXPECT_FLOAT_EQ(GD::CurGetCoin, 0);
}

// The HUD lies over the play field for the whole run of the program, at home too: there only its
// level strip and settings button show, while the run's progress bar, coins and marks and the
// walls are out of sight, at the first home screen and after a level alike.
TEST_F(BattleFlowTest, AtHomeTheHudShowsOnlyItsLevelStripAndSettings) {
  auto checkHome = [this](const char* when) {
    SCOPED_TRACE(when);
    ASSERT_EQ(GD::GameState, GameState::Main);
    engine::GameObject* hud = UIViewManager::Instance().GetView<BattleView>(Views::BATTLE_VIEW)->Root();
    ASSERT_NE(hud, nullptr);
    auto shownAlpha = [hud](const char* path) {
      engine::Transform* found = hud->transform().Find(path);
      return found && found->gameObject().activeInHierarchy() ? engine::CanvasGroup::AlphaFor(found->gameObject())
                                                              : 0.f;
    };
    EXPECT_FLOAT_EQ(shownAlpha("TranLevel"), 1);
    EXPECT_FLOAT_EQ(shownAlpha("TranSetting/BtnSetting"), 1);
    EXPECT_FLOAT_EQ(shownAlpha("TranProgress"), 0) << "the run's progress bar and coins";
    EXPECT_FALSE(hud->transform().Find("TranWall")->gameObject().activeSelf());
    const engine::Image* liftMark = hud->transform().Find("ImgMark_0")->gameObject().GetComponent<engine::Image>();
    EXPECT_FLOAT_EQ(liftMark->color().a, 0);
    EXPECT_TRUE(UIViewManager::Instance().GetView<MainView>(Views::MAIN_VIEW)->IsShow());
  };
  Play("wait 2\n");
  checkHome("first home screen");
  StartLevel();
  ASSERT_TRUE(SweepUntil([] { return GD::GameState == GameState::Result; }, 120));
  Play("up\nwait 6\ntap TranPass/BtnGetReward\nwait 4\n");
  checkHome("back from a level");
}

// The finger lifted, so that the craft holds its fire: the viruses, slowed down, find it.
void BattleFlowTest::LoseUntilTheReviveOffer() {
  Play("down 540 1700\nup\n");
  for (int i = 0; i < 600 && !ResultShows(Type::Continue); ++i) Play("wait 1\n");
}

TEST_F(BattleFlowTest, ALossOffersTheReviveAndAWatchedVideoContinuesTheLevel) {
  StartLevel();
  Play("ads finished\n");
  LoseUntilTheReviveOffer();
  ASSERT_TRUE(ResultShows(Type::Continue));
  EXPECT_TRUE(GD::IsDie);
  Play("tap BtnContinue\nwait 1\n");
  EXPECT_EQ(GD::GameState, GameState::Gaming);
  EXPECT_EQ(GD::ReviveCount, 1);
  EXPECT_FALSE(GD::IsDie);
  EXPECT_FALSE(UIViewManager::Instance().GetView<ResultView>(Views::RESULT_VIEW)->IsShow());

  // The revived craft is as vulnerable as before once its shield is gone: a touch and a lift stop
  // its fire, the viruses reach it again, and with the level's one revive used the offer is the
  // diamond one without a video.
  Play("wait 5\ndown 540 1700\nup\n");
  for (int i = 0; i < 600 && !GD::IsDie && GD::GameState == GameState::Gaming; ++i) Play("wait 1\n");
  EXPECT_TRUE(GD::IsDie) << "the viruses never reached the revived craft";
  Play("wait 2\n");
  EXPECT_TRUE(ResultShows(Type::DiamondContinue));
}

TEST_F(BattleFlowTest, ASkippedReviveVideoGivesTheLevelUpAndCollectGoesHomeOnTheSameLevel) {
  StartLevel();
  Play("ads skipped\n");
  LoseUntilTheReviveOffer();
  ASSERT_TRUE(ResultShows(Type::Continue));
  Play("tap BtnContinue\nwait 4\n");
  ASSERT_TRUE(ResultShows(Type::Pass));
  EXPECT_EQ(GD::GameState, GameState::Result);
  EXPECT_EQ(store.GetInt("FailCount", 0), 1);
  EXPECT_EQ(store.GetInt("SlotProgress", 0), 1);
  Play("tap TranPass/BtnGetReward\nwait 4\n");
  EXPECT_EQ(GD::GameState, GameState::Main);
  EXPECT_EQ(GD::CurLevel, 0);
}

TEST_F(BattleFlowTest, ARevivalOfferLeftAloneRunsOutAndShowsTheRewards) {
  StartLevel();
  LoseUntilTheReviveOffer();
  ASSERT_TRUE(ResultShows(Type::Continue));
  Play("wait 12\n");
  EXPECT_TRUE(ResultShows(Type::Pass));
  EXPECT_EQ(GD::GameState, GameState::Result);
}

}  // namespace
}  // namespace drovelGame::testing
