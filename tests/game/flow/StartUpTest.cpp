#include "engine/core/Log.h"
#include "game/core/Views.h"
#include "tests/game/flow/GameFlowFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace drovelGame::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Has no SetUp of its own: each test first prepares what start-up will read and then creates the
// scene.
class StartUp : public GameFlowFixture {};

TEST_F(StartUp, RunsItsStepsInOrderWhenTheComponentIsCreated) {
  InstallStandIns();
  CreateScene();

  EXPECT_EQ(GameGlobalData::curTime, kLaunchMillis);
  EXPECT_EQ(world.time().targetFrameRate, 60);
  // InOrder fixes the sequence of the milestones and lets other lines stand between them; the two
  // full lists below pin the registrations and effects exactly.
  EXPECT_TRUE(
      InOrder(trace.lines(),
              {"tables.Init", "reload.InitReload", "reload.GetData", "url.Init", "url.GetConfig com.vornalab.quellmark",
               "register BACKGROUND_VIEW OldBackgroundView", "register STORY_VIEW StoryView", "views.Init",
               "audio.Init bgm_1,coin,die,levelGrade,win,hit,fu1,fu2,fu3,fu4,fu5,bd1,bd2,"
               "bd3,bd4,bd5,boss",
               "effect 1 BombEffect"}));
  // TUTORIAL_VIEW is not in this list, because it is registered later, with the first screen and
  // only while the tutorial is not over.
  EXPECT_THAT(
      trace.Starting("register "),
      ElementsAre("register BACKGROUND_VIEW OldBackgroundView", "register MAIN_VIEW MainView",
                  "register BATTLE_VIEW BattleView", "register RESULT_VIEW ResultView",
                  "register PROPERTY_VIEW PropertyView", "register DIALOG_VIEW DialogView",
                  "register GRADE_VIEW GradeView", "register TASK_VIEW DailyTaskView", "register TIP_VIEW TipView",
                  "register CONVERSION_VIEW ConversionView", "register SHOP_VIEW ShopView", "register VIP_VIEW VipView",
                  "register PROPSHOP_VIEW PropShopView", "register LUCK_BOX_DRAW_VIEW LuckDrawBoxView",
                  "register DIALOGUE_VIEW DialogueView", "register LEVEL_VIEW LevelView",
                  "register STORY_VIEW StoryView"));
  EXPECT_THAT(trace.Starting("effect "),
              ElementsAre("effect 1 BombEffect", "effect 2 HitMainEffect", "effect 3 HitWeaponFireEffect",
                          "effect 4 HitWeaponLaserEffect", "effect 5 HitWeaponRocketEffect",
                          "effect 6 HitWeaponThunderEffect", "effect 7 HitWeaponBoomerangEffect"));
  // Nothing is shown or sent before the scene starts.
  EXPECT_THAT(trace.Starting("show "), IsEmpty());
  EXPECT_THAT(trace.Starting("send "), IsEmpty());
}

TEST_F(StartUp, ABrokenConfigTableStopsStartUpWithItsMessage) {
  engine::log::Capture capture;
  InstallStandIns();
  // Must be set before CreateScene, since the tables are loaded while the component is created.
  tables->loadError = "config table Level: [json.exception.parse_error.101] syntax error";
  GameManager& manager = CreateScene();
  // Frames are stepped as well, to show that a failed start-up is not picked up again when the
  // scene runs: no view is set up and nothing is sent.
  world.StepFrames(2);

  EXPECT_TRUE(manager.StartUpFailed());
  EXPECT_EQ(manager.StartUpError(), tables->loadError);
  EXPECT_TRUE(capture.Contains("start-up stopped: config table Level"));
  EXPECT_FALSE(trace.Has("views.Init"));
  EXPECT_THAT(trace.Starting("send "), IsEmpty());
}

TEST_F(StartUp, OnIOSTheBackdropIsTheNewOne) {
  // The backdrop is chosen during creation, so the platform has to be set first. Elsewhere the
  // same view name gets OldBackgroundView.
  GamePlatform::Set(engine::Platform::IOS);
  InstallStandIns();
  CreateScene();
  EXPECT_TRUE(trace.Has("register BACKGROUND_VIEW BackgroundView"));
}

TEST_F(StartUp, CopiesTheComponentsSwitches) {
  InstallStandIns();
  CreateScene(/*isTest=*/true, GameTestState::Record);
  EXPECT_TRUE(GameGlobalData::IsGameManagerTest);
  EXPECT_EQ(GameGlobalData::GameTest, GameTestState::Record);
}

TEST_F(StartUp, FirstScreenOfAFreshInstall) {
  InstallStandIns();
  CreateScene();
  trace.Clear();
  // The load time runs from the creation of the component to the first screen, so moving the clock
  // 1234 ms in between gives the 1234 in the event.
  clock->Advance(1234);
  world.StepFrames(1);

  // The GAME_MAIN block sits inside the first screen's own steps: backdrop and tip come before it,
  // music and the tutorial view after it. reload.SetData closes the list.
  EXPECT_THAT(trace.lines(),
              ElementsAre("show BACKGROUND_VIEW BG_INIT", "send BG_INIT", "show TIP_VIEW",
                          // "GAME_MAIN", first entry
                          "daily.DoRefresh", "diamonds.Clean", "event GameBaseLoadSuc type@新手登录首页",
                          "event GameBaseLoadTime type@新手第一次加载 = 1234", "player.LeaderSpawn", "show BATTLE_VIEW",
                          "show MAIN_VIEW MAIN_INIT", "send MAIN_INIT", "show PROPERTY_VIEW", "send PORPERTY_SHOW",
                          "send BATTLE_INIT", "tasks.AddProgress 1 1", "send MAIN_TASK_TIP",
                          // back in the first screen
                          "audio.PlayBgm bgm_1", "register TUTORIAL_VIEW TutorialView", "reload.SetData"));
  EXPECT_EQ(GameGlobalData::GameState, GameState::Main);
}

TEST_F(StartUp, FirstScreenOfAReturningPlayerWithMusicOffInTheTutorial) {
  // A stored 1 means that music is off. The track is started all the same and then both volumes
  // are set to 0.
  PlayerPrefs::SetInt("IsMusice", 1);
  PlayerPrefs::SetInt("PlayerType", 1);
  PlayerPrefs::SetInt("TutorialState", 1);
  PlayerPrefs::SetInt("CurHeart", 0);
  InstallStandIns();
  CreateScene();
  trace.Clear();
  world.StepFrames(1);

  // PlayerType 1 selects the texts without the newcomer's mark, and the load time is 0 because the
  // clock was not moved.
  EXPECT_TRUE(
      InOrder(trace.lines(), {"event GameBaseLoadSuc type@登录首页", "event GameBaseLoadTime type@加载 = 0",
                              "send SET_HEART", "player.LeaderSpawn", "audio.PlayBgm bgm_1", "audio.SetAllVolume 0 0",
                              "register TUTORIAL_VIEW TutorialView", "send TUTORIAL_SET_STEP", "reload.SetData"}));
  // The stored 0 is raised to 1 on entering home, which is also why SET_HEART is sent here.
  EXPECT_EQ(GameGlobalData::CurHeart, 1);
}

TEST_F(StartUp, FirstScreenInTestModeAfterTheTutorial) {
  PlayerPrefs::SetInt("TutorialState", 3);
  InstallStandIns();
  CreateScene(/*isTest=*/true, GameTestState::Record);
  trace.Clear();
  world.StepFrames(1);

  // In test mode the first screen leaves sound alone altogether; the test tables and the test view
  // come in its place, after the home steps.
  EXPECT_THAT(trace.Starting("audio."), IsEmpty());
  EXPECT_TRUE(InOrder(trace.lines(), {"send MAIN_TASK_TIP", "tables.InitTest", "register TEST_VIEW TestView",
                                      "show TEST_VIEW", "reload.SetData"}));
  // State 3 means that the tutorial is over, so its view is never registered.
  EXPECT_FALSE(trace.Has("register TUTORIAL_VIEW TutorialView"));
}

TEST_F(StartUp, TheFirstNpcAndTheChapterMapOnIOS) {
  GamePlatform::Set(engine::Platform::IOS);
  InstallStandIns();
  // The story view then comes between the battle view and the main view, and the level map follows
  // once the home steps are done. The fresh install above shows neither.
  dialogue->firstNpc = true;
  CreateScene();
  trace.Clear();
  world.StepFrames(1);

  EXPECT_TRUE(InOrder(trace.lines(), {"show BATTLE_VIEW", "show STORY_VIEW STORY_VIEW_SHOW", "send STORY_VIEW_SHOW",
                                      "show MAIN_VIEW MAIN_INIT", "send MAIN_TASK_TIP",
                                      "show LEVEL_VIEW LEVEL_VIEW_SHOW", "send LEVEL_VIEW_SHOW"}));
}

TEST_F(StartUp, AnUpdateLinkOpensTheDownloadDialog) {
  InstallStandIns();
  GameManager& manager = CreateScene();
  world.StepFrames(1);
  // Calling an empty std::function would throw, so the test stops here if start-up has not handed
  // over its callback.
  ASSERT_TRUE(url->answer);

  trace.Clear();
  // An empty answer means that there is no new build, so no dialog opens.
  url->answer("");
  EXPECT_THAT(trace.lines(), IsEmpty());

  url->answer("https://example.org/new-build");
  EXPECT_EQ(GameGlobalData::GARDE_URL, "https://example.org/new-build");
  EXPECT_THAT(trace.lines(), ElementsAre("show DIALOG_VIEW DIALOG_DOWNLOAD", "send DIALOG_DOWNLOAD"));

  // An answer after the scene is gone reaches nobody.
  trace.Clear();
  // The copy keeps the callback callable after the manager is destroyed, like a reply that arrives
  // late. It must then neither reach the manager nor open a dialog.
  auto answer = url->answer;
  world.DestroyImmediate(&manager.gameObject());
  answer("https://example.org/late");
  EXPECT_THAT(trace.lines(), IsEmpty());
}

// The real managers of later steps are still empty: start-up runs through to the first home
// screen with them.
TEST_F(StartUp, RunsToTheFirstHomeScreenWithTheEmptyManagers) {
  // Opened before the scene so that it catches messages from creation too. InstallStandIns is left
  // out on purpose here, so the check at the end covers the real managers.
  engine::log::Capture log;
  CreateScene();
  world.StepFrames(3);
  EXPECT_EQ(GameGlobalData::GameState, GameState::Main);
  EXPECT_TRUE(UIViewManager::Instance().GetView<UIView>(Views::MAIN_VIEW)->IsShow());
  EXPECT_FALSE(log.Contains("is null"));
}

}  // namespace
}  // namespace drovelGame::testing
