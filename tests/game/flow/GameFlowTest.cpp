#include "engine/core/Log.h"
#include "game/services/GameAnalysisData.h"
#include "tests/game/flow/GameFlowFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace drovelGame::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using GD = GameGlobalData;

// The run tests share three level rows, so CurLevel 0, 1 and 2 have a row and any other index has
// none.
class GameFlow : public GameFlowFixture {
 protected:
  // The position in this list is the level index: 0 is Common, 1 is Boss, 2 is Reward. Tests below
  // rely on both the order and the count.
  void SetUp() override { InstallStandIns({LevelType::Common, LevelType::Boss, LevelType::Reward}); }
};

// The state is already Main when the second GAME_MAIN arrives, so the command takes the same
// branch as at launch and shows the views again.
TEST_F(GameFlow, ASecondGameMainAtHomeRunsTheFirstEntryAgain) {
  Launch();
  Send(Commands::GAME_MAIN);

  EXPECT_EQ(GD::GameState, GameState::Main);
  EXPECT_TRUE(InOrder(trace.lines(), {"event GameBaseLoadSuc type@新手登录首页", "player.LeaderSpawn",
                                      "show BATTLE_VIEW", "show MAIN_VIEW MAIN_INIT"}));
  // These two lines belong to the return from a run. Their absence is what tells the first-entry
  // branch from the clean-up branch.
  EXPECT_FALSE(trace.Has("ball.Clean"));
  EXPECT_FALSE(trace.Has("send BG_CHANGE"));
}

TEST_F(GameFlow, GameMainAfterARunCleansUp) {
  Launch();
  Send(Commands::GAME_START);
  Send(Commands::GAME_PASS);
  // From here on the fields get values that differ from the ones expected afterwards, so a reset
  // that is left out shows up as a failure.
  GD::CurGetCoin = 40;
  GD::ShowValue = 7;
  GD::NeedHitCount = 16;
  GD::HitCount = 16;
  GD::HitCountHp = 300;
  GD::FreeUpGradeCount = 2;
  GD::IsDie = true;
  GD::IsHurt = true;
  GD::ReviveCount = 1;
  GD::DropItemsInLevel = 3;
  GD::ItemsInCurrentLevel = {CoinManager::WeakenVenom};
  GD::CoinInCurrentLevel = {5};
  GD::CurLevel = 5;       // the first attribution milestone
  GD::TutorialState = 3;  // the start showed the how-to-play panel; here the tutorial is over
  trace.Clear();
  Send(Commands::GAME_MAIN);

  // The whole list is compared, so an added, missing or moved step fails here. No
  // TUTORIAL_SET_STEP is in it because the tutorial state is 3.
  EXPECT_THAT(trace.lines(), ElementsAre("daily.DoRefresh", "diamonds.Clean", "send SET_HEART", "items.CleanAllItems",
                                         "player.Reset true", "ball.Clean", "send BG_CHANGE", "layer 1 at 0,0,0",
                                         "boosters.CleanUseItem", "reload.SetData", "show MAIN_VIEW MAIN_INIT",
                                         "send MAIN_INIT", "show PROPERTY_VIEW", "send PORPERTY_SHOW",
                                         "send BATTLE_INIT", "tasks.AddProgress 1 1", "send MAIN_TASK_TIP"));
  EXPECT_EQ(PlayerPrefs::GetInt("AdjustConfig_q7mwte", 0), 1) << "the level-5 milestone is tracked once home";
  EXPECT_EQ(GD::GameState, GameState::Main);
  EXPECT_EQ(GD::CurGetCoin, 0);
  EXPECT_EQ(GD::ShowValue, 0);
  EXPECT_EQ(GD::NeedHitCount, 0);
  EXPECT_EQ(GD::HitCount, 0);
  EXPECT_EQ(GD::HitCountHp, 0);
  // This one is counted down by one, from 2 to 1, and not set back to zero like the counters
  // around it.
  EXPECT_EQ(GD::FreeUpGradeCount, 1);
  EXPECT_FALSE(GD::IsDie);
  EXPECT_FALSE(GD::IsHurt);
  EXPECT_EQ(GD::ReviveCount, 0) << "what a run gathered is set back once it is over";
  EXPECT_EQ(GD::DropItemsInLevel, 0);
  EXPECT_THAT(GD::ItemsInCurrentLevel, IsEmpty());
  EXPECT_THAT(GD::CoinInCurrentLevel, IsEmpty());
  EXPECT_EQ(PlayerPrefs::GetInt("CurHeart", -1), 1);

  // The free-upgrade count stops at 0; the tutorial step is sent again while it is at step 1.
  GD::GameState = GameState::Result;
  // With the count already at 0, another countdown would give -1; the check after the command
  // holds it at 0.
  GD::FreeUpGradeCount = 0;
  GD::TutorialState = 1;
  trace.Clear();
  Send(Commands::GAME_MAIN);
  EXPECT_EQ(GD::FreeUpGradeCount, 0);
  // At step 1 the tutorial line falls between the background change and the layer move, a place
  // where the full list above has nothing.
  EXPECT_TRUE(InOrder(trace.lines(), {"send BG_CHANGE", "send TUTORIAL_SET_STEP", "layer 1 at 0,0,0"}));
}

// CurLevel counts from 0 and the actual level from 1, so CurLevel 10 is actual level 11. The
// Desktop row shows that the prompt goes on past 21: CurLevel 30 is actual level 31.
TEST_F(GameFlow, TheRatingPromptComesAtActualLevels11And21OutsideIOSUnlessDeclinedThere) {
  struct Case {
    engine::Platform platform;
    int curLevel;
    int isEvaluate;
    // Holds the actual level at which the player declined, or -1 for none. A reject of 11 silences
    // the prompt at CurLevel 10 but not at CurLevel 20, which is actual level 21.
    int reject;
    bool shown;
  };
  constexpr auto Android = engine::Platform::Android;
  const Case cases[] = {
      {Android, 10, 0, -1, true},
      {Android, 20, 0, -1, true},
      {engine::Platform::Desktop, 30, 0, -1, true},
      {Android, 9, 0, -1, false},   // actual level 10
      {Android, 11, 0, -1, false},  // actual level 12
      {Android, 0, 0, -1, false},   // actual level 1, before level 5
      {engine::Platform::IOS, 10, 0, -1, false},
      {Android, 10, 1, -1, false},  // already rated
      {Android, 10, 0, 11, false},  // declined at this level
      {Android, 20, 0, 11, true},   // declined at an earlier one
  };
  Launch();
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "level " << c.curLevel << " evaluate " << c.isEvaluate << " reject "
                                      << c.reject << " platform " << static_cast<int>(c.platform));
    GamePlatform::Set(c.platform);
    // Each GAME_MAIN leaves the state at Main, and from Main the command would run the first entry
    // again. Result puts every row on the way back from a run.
    GD::GameState = GameState::Result;
    GD::CurLevel = c.curLevel;
    GD::IsEvaluate = c.isEvaluate;
    GD::ActualLevelReject = c.reject;
    trace.Clear();
    Send(Commands::GAME_MAIN);
    EXPECT_EQ(trace.Has("show GRADE_VIEW"), c.shown);
  }
}

// Pins the full order of a first start. The level lines count differently: level.Start gets 1
// while lvId and tables.InitLevel get the index 0.
TEST_F(GameFlow, GameStartBuildsTheLevelAndReleasesTheWavesOneSecondAfterTheDialogue) {
  Launch();
  Send(Commands::GAME_START);

  EXPECT_THAT(
      trace.lines(),
      ElementsAre("send BATTLE_WALL_ACTIVE", "level.Start 1",
                  "event StartBattle lvId@0 failedTimes@0 curGold@0 speedLv@0 fireLv@0 totalFireValue@0 "
                  "life@1 type@新手战斗",
                  "event GameBaseBattle type@新手战斗", "ab retry_limited", "tables.InitLevel 0", "player.LeaderRest",
                  "player.SetWeaponsShooting true", "hide MAIN_VIEW MAIN_HIDE", "send MAIN_HIDE", "hide PROPERTY_VIEW",
                  "player.LeaderScale", "show TUTORIAL_VIEW TUTORIAL_GAMING_TIP", "send TUTORIAL_SET_STEP",
                  "send DIALOGUE_CHECK_START"));
  EXPECT_EQ(GD::GameState, GameState::Gaming);
  // The start event above still carries the newcomer's type although PlayerType is 1 afterwards.
  // The next test starts with PlayerType 1 and gets the other type text.
  EXPECT_EQ(GD::PlayerType, 1);
  EXPECT_EQ(PlayerPrefs::GetInt("PlayerType", 0), 1);
  EXPECT_TRUE(GD::startGame);
  EXPECT_FALSE(GD::IsFirstStart);

  // 0.9 seconds is just short of the one-second delay; the further 0.2 brings the total to 1.1 and
  // lets the waves go.
  world.StepSeconds(0.9);
  EXPECT_FALSE(trace.Has("ball.Start"));
  world.StepSeconds(0.2);
  EXPECT_TRUE(trace.Has("ball.Start"));
}

TEST_F(GameFlow, GameStartTakesTheLevelTypeOfTheRowAndClearsTheRunLists) {
  Launch();
  // Index 1 is the Boss row of SetUp, so the level type checked below can only come from the row
  // and not from the Common one a first start uses.
  GD::CurLevel = 1;
  GD::PlayerType = 1;
  // Leftovers of an earlier run. The start has to drop them itself, since GAME_MAIN, which also
  // clears some of them, is not sent here.
  GD::ItemsInCurrentLevel = {CoinManager::WeakenVenom};
  GD::CoinInCurrentLevel = {5};
  GD::GetDropItemsInGame = "1,";
  GD::ReviveCount = 1;
  GD::TempWeaponID = 2;
  GD::WeaponID = 2;
  GD::MaxWeaponState = 1;
  Send(Commands::GAME_START);

  EXPECT_EQ(GD::LevelType, LevelType::Boss);
  EXPECT_TRUE(trace.Has("tables.InitLevel 1"));
  EXPECT_TRUE(
      trace.Has("event StartBattle lvId@1 failedTimes@0 curGold@0 speedLv@0 fireLv@0 "
                "totalFireValue@0 life@1 type@战斗"));
  EXPECT_FALSE(trace.Has("send TUTORIAL_SET_STEP"));
  EXPECT_THAT(GD::ItemsInCurrentLevel, IsEmpty());
  EXPECT_THAT(GD::CoinInCurrentLevel, IsEmpty());
  EXPECT_EQ(GD::GetDropItemsInGame, "");
  EXPECT_EQ(GD::ReviveCount, 0);
  EXPECT_EQ(GD::MaxWeaponState, 2);
}

TEST_F(GameFlow, AMissingLevelRowIsLoggedAndTheStateStaysGaming) {
  Launch();
  // The rows are 0 to 2, so 3 is the first index past the end, 7 is far past it and -1 lies before
  // the beginning.
  for (int level : {3, 7, -1}) {
    SCOPED_TRACE(level);
    engine::log::Capture log;
    // Set back each round, so that the Gaming seen at the end was set by this start and is not
    // left over from the round before.
    GD::GameState = GameState::Main;
    GD::CurLevel = level;
    trace.Clear();
    Send(Commands::GAME_START);
    EXPECT_TRUE(log.Contains("levelJson is null:" + std::to_string(level)));
    EXPECT_THAT(trace.Starting("tables.InitLevel"), IsEmpty());
    EXPECT_EQ(GD::GameState, GameState::Gaming);
  }
}

TEST_F(GameFlow, ThePassAdvancesTheLevelAndTellsTheHudOneAndAHalfSecondsLater) {
  Launch();
  Send(Commands::GAME_START);
  // The stored and the live count are both 4. The event must still report 4 while the stored value
  // ends at 0, so the count is reported before it is cleared.
  PlayerPrefs::SetInt("FailCount", 4);
  GD::FailCount = 4;
  GD::IsGameAuto = true;
  // A pass can come while play is slowed down. The pass has to bring the scale back to 1.
  world.time().timeScale = GD::GAME_TIMESCALE_SLOW;
  trace.Clear();
  Send(Commands::GAME_PASS);

  EXPECT_EQ(GD::GameState, GameState::Result);
  EXPECT_EQ(GD::CurLevel, 1);
  EXPECT_EQ(PlayerPrefs::GetInt("CurLevel", -1), 1);
  EXPECT_EQ(GD::SlotProgress, 1);
  EXPECT_EQ(PlayerPrefs::GetInt("FailCount", -1), 0);
  EXPECT_EQ(world.time().timeScale, 1);
  EXPECT_FALSE(GD::IsGameAuto);
  EXPECT_TRUE(InOrder(trace.lines(),
                      {"level.Finish 1", "event BattleSuc failedtimes@4 lvId@0", "player.PauseLeader false false"}));

  // 1.4 seconds is just short of the delay of 1.5, and 1.6 in total is just past it.
  world.StepSeconds(1.4);
  EXPECT_FALSE(trace.Has("send BATTLE_PASS_GAME"));
  world.StepSeconds(0.2);
  EXPECT_TRUE(trace.Has("send BATTLE_PASS_GAME"));
}

TEST_F(GameFlow, APassOnTheLastLevelRowKeepsTheLevel) {
  Launch();
  GD::CurLevel = 2;  // the last of three rows
  Send(Commands::GAME_START);
  // Removes the stored level so that the 2 read below was written by this pass; without a write
  // the lookup would give -1.
  PlayerPrefs::DeleteKey("CurLevel");
  Send(Commands::GAME_PASS);
  EXPECT_EQ(GD::CurLevel, 2);
  EXPECT_EQ(PlayerPrefs::GetInt("CurLevel", -1), 2);

  // The same last level is played again.
  Send(Commands::GAME_MAIN);
  // The first start already wrote the same tables.InitLevel 2 line, so without this the check
  // below would hold even if the second start did nothing.
  trace.Clear();
  Send(Commands::GAME_START);
  EXPECT_TRUE(trace.Has("tables.InitLevel 2"));
}

// A fail is not yet the end of the run: the state stays Gaming because a revive may still resume
// it. GAME_RESULT is what moves it to Result.
TEST_F(GameFlow, AFailPausesTheBattleInNormalTimeAndKeepsTheStateGaming) {
  Launch();
  Send(Commands::GAME_START);
  world.time().timeScale = GD::GAME_TIMESCALE_SLOW;  // the finger was up
  trace.Clear();
  Send(Commands::GAME_FAIL);

  EXPECT_EQ(world.time().timeScale, 1);
  EXPECT_EQ(GD::GameState, GameState::Gaming);
  EXPECT_THAT(trace.lines(), ElementsAre("event GetADSFailed type@2", "ball.Pause", "player.PauseLeader false false",
                                         "player.LeaderHurt", "player.WingmanPause", "player.LeaderDropItems 2",
                                         "player.LeaderDropItems 1", "player.LeaderDropItems 3"));

  // The result screen is due one second after the fail: it is absent at 0.95 seconds and there at
  // 1.05.
  world.StepSeconds(0.95);
  EXPECT_FALSE(trace.Has("show RESULT_VIEW"));
  world.StepSeconds(0.1);
  EXPECT_TRUE(trace.Has("show RESULT_VIEW"));
}

// The start, pass and fail timers all outlive the command that armed them. Going home must disarm
// them, or they would act on the home screen or on the next run.
TEST_F(GameFlow, ARunLeftBeforeItsTimerFiresSeesNothingOfIt) {
  struct Case {
    std::vector<std::string> notifications;  // what arms the timer
    const char* effect;                      // what the timer would do
  };
  const Case cases[] = {
      {{Commands::GAME_START}, "ball.Start"},
      {{Commands::GAME_START, Commands::GAME_PASS}, "send BATTLE_PASS_GAME"},
      {{Commands::GAME_START, Commands::GAME_FAIL}, "show RESULT_VIEW"},
  };
  Launch();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.effect);
    for (const std::string& name : c.notifications) Send(name);
    Send(Commands::GAME_MAIN);  // back home before the timer fires
    // Cleared after the return home, so only lines written by a late timer can be found below.
    trace.Clear();
    // Two seconds is longer than any of the three delays, the longest being the 1.5 of a pass.
    world.StepSeconds(2);
    EXPECT_FALSE(trace.Has(c.effect));
    EXPECT_EQ(GD::GameState, GameState::Main);
  }
}

TEST_F(GameFlow, ARevivePaysAndResumes) {
  Launch();
  Send(Commands::GAME_START);
  Send(Commands::GAME_FAIL);
  GD::IsDie = true;
  GD::HitCount = 3;
  GD::NeedHitCount = 4;
  trace.Clear();
  Send(Commands::GAME_CONTINUE, 0);

  // The retry event comes first and the heart update next; only then do the craft, the waves and
  // the wingman resume, in that order.
  EXPECT_THAT(trace.lines(),
              ElementsAre("event BattleRetry lvId@0 failedTimes@0 curGold@0 speedLv@0 fireLv@0 "
                          "totalFireValue@0 life@1 progress@0.75 useItem@0",
                          "send SET_HEART", "player.ContinueLeader true true", "ball.Continue", "player.WingmanPlay"));
  EXPECT_FALSE(GD::IsDie);
  EXPECT_EQ(GD::ReviveCount, 1);
  EXPECT_TRUE(GameAnalysisData::UseRetry);
  EXPECT_EQ(GD::GameState, GameState::Gaming);
}

// The last virus can fall while the craft is down: the level is passed by the revive, not while
// the revive is offered, and never after it was given up.
TEST_F(GameFlow, ALevelClearedWhileTheCraftIsDownPassesWithTheReviveOnly) {
  Launch();
  Send(Commands::GAME_START);
  Send(Commands::GAME_FAIL);
  GD::IsDie = true;
  // Equal counts mean that the level is cleared. The craft is still down, so the pass sent next
  // must change neither state nor level.
  GD::HitCount = GD::NeedHitCount = 4;
  Send(Commands::GAME_PASS);
  EXPECT_EQ(GD::GameState, GameState::Gaming);
  EXPECT_EQ(GD::CurLevel, 0);

  // No second GAME_PASS is sent: the revive itself finds the counts equal and completes the pass,
  // which moves the level from 0 to 1.
  Send(Commands::GAME_CONTINUE, 0);
  EXPECT_EQ(GD::GameState, GameState::Result);
  EXPECT_EQ(GD::CurLevel, 1);

  Send(Commands::GAME_START);
  Send(Commands::GAME_FAIL);
  GD::IsDie = true;
  // Giving up sets the state to Result and clears IsDie, so the late pass below meets other
  // conditions than the first one and must still be ignored. Taken, it would move the level from 1
  // to 2.
  Send(Commands::GAME_RESULT);
  GD::HitCount = GD::NeedHitCount = 4;
  Send(Commands::GAME_PASS);
  EXPECT_EQ(GD::CurLevel, 1) << "a level given up is not passed";
  EXPECT_EQ(GD::FailCount, 1);
}

TEST_F(GameFlow, GivingUpEndsTheRun) {
  Launch();
  Send(Commands::GAME_START);
  Send(Commands::GAME_FAIL);
  GD::IsDie = true;
  GD::HitCount = 1;
  GD::NeedHitCount = 4;
  trace.Clear();
  Send(Commands::GAME_RESULT);

  EXPECT_THAT(trace.lines(), ElementsAre("level.Fail 1", "event BattleFailed progress@0.25 lvId@0", "ball.Stop",
                                         "send BATTLE_END_GAME", "player.WingmanOut"));
  EXPECT_EQ(GD::GameState, GameState::Result);
  EXPECT_FALSE(GD::IsDie);
  EXPECT_EQ(PlayerPrefs::GetInt("FailCount", -1), 1);
  // Slot progress grows by a lost level too, just as it does after a pass.
  EXPECT_EQ(PlayerPrefs::GetInt("SlotProgress", -1), 1);
}

TEST_F(GameFlow, TheAdUpgradeNameRunsTheCommandAndChangesNothing) {
  Launch();
  Send(Commands::GAME_AD_UPGRADE);
  EXPECT_THAT(trace.lines(), IsEmpty());
  EXPECT_EQ(GD::GameState, GameState::Main);
}

TEST_F(GameFlow, TheReviveLimitFollowsTheABValue) {
  struct Case {
    std::string value;
    int reviveCountMax;
  };
  // The text is not simply read as a number: 2 gives 1, as do the empty text and a word. Of these
  // values only 0, which lifts the limit to 99999, and 3 differ from the default of 1.
  const Case cases[] = {{"", 1}, {"0", 99999}, {"3", 3}, {"1", 1}, {"2", 1}, {"three", 1}};
  Launch();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    // Set back each round, so that a value chosen for the row before cannot decide this one.
    GD::ReviveType = ReviveState::One;
    analytics->abValue = c.value;
    Send(Commands::GAME_START);
    EXPECT_EQ(GD::ReviveCountMax, c.reviveCountMax);
  }
}

TEST_F(GameFlow, InTestModeTheReviveLimitIsLeftAsItIs) {
  // The scene is created directly, as the test state has to be passed in. The isTest switch is off
  // here, so the Record state alone must keep the limit untouched.
  CreateScene(/*isTest=*/false, GameTestState::Record);
  world.StepFrames(1);
  trace.Clear();
  // Five is none of the limits in the table above, so any write by the start would be seen.
  GD::ReviveCountMax = 5;
  Send(Commands::GAME_START);
  EXPECT_EQ(GD::ReviveCountMax, 5);
  EXPECT_FALSE(trace.Has("ab retry_limited"));
}

// The result screen's offer after a fail: revives left x video ready x diamonds enough x iOS.
struct ReviveCase {
  bool revivesLeft;
  bool videoReady;
  bool diamondsEnough;
  bool ios;
  // The bare notification name; the test puts "send " in front to match the trace line.
  const char* offer;
};

class ReviveChoice : public GameFlowFixture, public ::testing::WithParamInterface<ReviveCase> {};

TEST_P(ReviveChoice, OffersOneOfFourScreens) {
  const ReviveCase& c = GetParam();
  GamePlatform::Set(c.ios ? engine::Platform::IOS : engine::Platform::Android);
  InstallStandIns();
  Launch();
  ads->videoReady = c.videoReady;
  diamonds->enough = c.diamondsEnough;
  Send(Commands::GAME_START);
  if (!c.revivesLeft) {
    // The one revive of the level was used. Set directly: without a video or the diamonds, the result
    // screen would answer a first fail by giving the level up.
    GD::ReviveCount = GD::ReviveCountMax;
  }
  trace.Clear();
  Send(Commands::GAME_FAIL);
  // Just past the one second that the result screen waits after a fail.
  world.StepSeconds(1.1);

  // Every possible offer is collected, not just the expected one, so a second offer or a repeated
  // one fails the check.
  const std::vector<std::string> offers = {"send DIAMOND_CONTINUE_INIT", "send CONTINUE_INIT",
                                           "send CONTINUE_INIT_NOAD", "send DIE_INIT"};
  std::vector<std::string> sent;
  for (const auto& line : trace.lines()) {
    if (std::find(offers.begin(), offers.end(), line) != offers.end()) sent.push_back(line);
  }
  EXPECT_THAT(sent, ElementsAre(std::string("send ") + c.offer));
  EXPECT_TRUE(InOrder(trace.lines(), {"show RESULT_VIEW", std::string("send ") + c.offer}));
  // The missing video is reported only while a revive is left. Once the revives are used up, no
  // such event comes even without a video.
  EXPECT_EQ(trace.Has("event GetADSFailed type@1"), c.revivesLeft && !c.videoReady);
}

// All sixteen combinations. With a revive left the platform makes no difference: video and
// diamonds give the diamond offer, video alone the plain one, diamonds alone the one without a
// video, and neither ends in DIE_INIT. With none left only the platform counts: Android gets
// CONTINUE_INIT_NOAD and iOS gets DIE_INIT.
INSTANTIATE_TEST_SUITE_P(
    Table, ReviveChoice,
    ::testing::Values(
        // left  video  enough  ios
        ReviveCase{true, true, true, false, "DIAMOND_CONTINUE_INIT"},
        ReviveCase{true, true, false, false, "CONTINUE_INIT"},
        ReviveCase{true, false, true, false, "CONTINUE_INIT_NOAD"}, ReviveCase{true, false, false, false, "DIE_INIT"},
        ReviveCase{true, true, true, true, "DIAMOND_CONTINUE_INIT"},
        ReviveCase{true, true, false, true, "CONTINUE_INIT"}, ReviveCase{true, false, true, true, "CONTINUE_INIT_NOAD"},
        ReviveCase{true, false, false, true, "DIE_INIT"}, ReviveCase{false, true, true, false, "CONTINUE_INIT_NOAD"},
        ReviveCase{false, true, false, false, "CONTINUE_INIT_NOAD"},
        ReviveCase{false, false, true, false, "CONTINUE_INIT_NOAD"},
        ReviveCase{false, false, false, false, "CONTINUE_INIT_NOAD"}, ReviveCase{false, true, true, true, "DIE_INIT"},
        ReviveCase{false, true, false, true, "DIE_INIT"}, ReviveCase{false, false, true, true, "DIE_INIT"},
        ReviveCase{false, false, false, true, "DIE_INIT"}));

}  // namespace
}  // namespace drovelGame::testing
