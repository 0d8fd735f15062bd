/*
 * Runs the daily task list against a fixed clock and in-memory preferences. Most tests write a
 * complete day into PlayerPrefs, call Init to load it, then feed progress through AddProgress or
 * facade commands and compare the rows, the stored keys, GameGlobalData and the messages collected
 * in `sent`. Init decides between keeping the stored day and making a new one from the refresh
 * flag and the stored end time, so a test sets both before calling it. Progress sent before the
 * first Init is lost.
 */
#include "game/core/language/LanguageConfig.h"
#include "game/services/AdjustConfig.h"
#include "tests/game/economy/DailyFixture.h"

#include <gmock/gmock.h>

#include <set>

namespace drovelGame::testing {
namespace {

using GD = GameGlobalData;
using T = DailyTaskType;

class DailyTaskHandleTest : public DailyFixture {
 protected:
  // At 10:00 on 10 May the running task day ends on 11 May at 05:00, which is the end time
  // StoreDay writes. Moving this start time means moving that one too, or Init would no longer
  // load the stored rows unchanged.
  DailyTaskHandleTest() {
    UseFirePowerRows(40);
    At(2027, 5, 10, 10);
  }
  // A fresh day whose middle rows are the given kinds, stored as the game stores them.
  void StoreDay(std::vector<T> middle, std::vector<int> progress = {0, 0, 0, 0, 0, 0}) {
    // Two fixed rows, the middle and the final row must add up to six, so `middle` needs exactly
    // three kinds and `progress` six numbers. With fewer, the loop below reads past the end.
    std::vector<T> kinds = {T::DailyLogin, T::Revive_3};
    kinds.insert(kinds.end(), middle.begin(), middle.end());
    kinds.push_back(T::FinishTask_5);
    for (int i = 0; i < 6; ++i) {
      PlayerPrefs::SetInt("TaskType_" + std::to_string(i), static_cast<int>(kinds[static_cast<size_t>(i)]));
      PlayerPrefs::SetInt("TaskProgress_" + std::to_string(i), progress[static_cast<size_t>(i)]);
    }
    // Refresh flag 1 together with an end time still ahead marks the day as already made, so Init
    // loads these rows instead of making new ones.
    GD::SetTaskRefresh(1);
    GD::SetTaskTime(engine::ToTicks(engine::DateTime::Of(2027, 5, 11, 5)));
    GD::SetTaskFirePowerCost("1000");
  }
  void Finish(T kind, int times) {
    // Adds one step per call, so a target is crossed by single events as in play and extra steps
    // after it can be tested too.
    for (int i = 0; i < times; ++i) tasks().AddProgress(kind, 1);
  }
  // Ask only for kinds among today's rows: GetIndex gives -1 for the others, and the cast would
  // turn that into a huge index.
  int Progress(T kind) { return tasks().GetList()[static_cast<size_t>(tasks().GetIndex(kind))].progress; }
};

TEST_F(DailyTaskHandleTest, ANewDayEndsAtTheNext0500) {
  struct Case {
    int hour, minute, second;
    int taskDay;  // the day of May the stored day ends on
    // Counted up to 05:00 on taskDay. At 04:30 that is 30 x 60 = 1800 seconds, while 05:00 sharp
    // already belongs to the new day and leaves the full 86400.
    int secondsLeft;
  } cases[] = {{4, 30, 0, 10, 1800}, {5, 0, 0, 11, 86400}, {4, 59, 59, 10, 1}, {23, 0, 0, 11, 6 * 3600}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.hour << ":" << c.minute << ":" << c.second);
    // Clears the flag so that Init makes a day for this case's time instead of keeping the one
    // from the case before.
    GD::SetTaskRefresh(0);
    At(2027, 5, 10, c.hour, c.minute, c.second);
    tasks().Init();
    EXPECT_EQ(GD::TaskTime, engine::ToTicks(engine::DateTime::Of(2027, 5, c.taskDay, 5)));
    EXPECT_EQ(GD::TaskRefresh, 1);
    EXPECT_EQ(tasks().GetTime(), c.secondsLeft);
  }
}

TEST_F(DailyTaskHandleTest, EveryDayHasLoginReviveThreeDistinctMiddleKindsAndTheFinalRow) {
  // Repeated because a single list could meet the conditions by chance.
  for (int day = 0; day < 40; ++day) {
    GD::SetTaskRefresh(0);
    tasks().Init();
    const auto& rows = tasks().GetList();
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0].type, T::DailyLogin);
    EXPECT_EQ(rows[1].type, T::Revive_3);
    EXPECT_EQ(rows[5].type, T::FinishTask_5);
    std::set<T> middle;
    for (int i = 2; i <= 4; ++i) {
      // Kinds 3 to 7 give five candidates for three rows. A repeated kind would leave fewer than
      // three entries in the set.
      EXPECT_GE(static_cast<int>(rows[i].type), 3);
      EXPECT_LE(static_cast<int>(rows[i].type), 7);
      middle.insert(rows[i].type);
    }
    EXPECT_EQ(middle.size(), 3u);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(rows[i].index, i);
  }
}

TEST_F(DailyTaskHandleTest, TheRewardBaseComesFromFirePowerRow20OrTheCurrentRowAboveIt) {
  // Level 3 lies below row 20 and takes that row's 200, level 35 takes its own 350, and level 99
  // is past the 40 rows and is held to the last one, row 39 with 390.
  for (auto [level, cost] : {std::pair{3, "200"}, std::pair{35, "350"}, std::pair{99, "390"}}) {
    GD::SetTaskRefresh(0);
    GD::FirePowerLevel = level;
    tasks().Init();
    EXPECT_EQ(GD::TaskFirePowerCost, cost) << "level " << level;
  }
  // Fixed for the day, whatever the player upgrades meanwhile.
  GD::FirePowerLevel = 25;
  // The refresh flag is still set from the last case, so this Init keeps the day and its base of
  // 390 although the level is now 25.
  tasks().Init();
  EXPECT_EQ(GD::TaskFirePowerCost, "390");
  // The first row pays 0.2 of the base, 78, and the final row 1.5 times it, 585. Index 6 lies past
  // the six rows and pays 0.
  EXPECT_FLOAT_EQ(tasks().GetRewardCoin(0), 390 * 0.2f);
  EXPECT_FLOAT_EQ(tasks().GetRewardCoin(5), 390 * 1.5f);
  EXPECT_FLOAT_EQ(tasks().GetRewardCoin(6), 0);
}

TEST_F(DailyTaskHandleTest, Destroy1000FinishesOnceWithItsTipAndCountsTowardTheFinalRow) {
  // Row 2 starts at 999, one step short of its target.
  StoreDay({T::Destroy_1000, T::UpGrade_5, T::PassLevel_5}, {0, 0, 999, 0, 0, 0});
  tasks().Init();
  Finish(T::Destroy_1000, 1);
  // ElementsAre also proves that nothing else was sent: the final row moves to 1 of 5 without a
  // message of its own.
  EXPECT_THAT(sent, ::testing::ElementsAre(std::pair<std::string, std::string>(
                        Mediators::TIP_ANIM, "Destroy 1000 viruses   " + LanguageConfig::TASK_COMPLETE)));
  EXPECT_EQ(Progress(T::FinishTask_5), 1);
  // A step past the target leaves the progress at 1000 and must not raise the final row a second
  // time.
  Finish(T::Destroy_1000, 1);
  EXPECT_EQ(Progress(T::Destroy_1000), 1000);
  EXPECT_EQ(Progress(T::FinishTask_5), 1);
  EXPECT_EQ(Count(Mediators::TIP_ANIM), 1);
}

TEST_F(DailyTaskHandleTest, KindsNotAmongTodaysRowsAndProgressBeforeInitAreIgnored) {
  Finish(T::DailyLogin, 1);  // before the first Init of the launch
  StoreDay({T::Destroy_1000, T::UpGrade_5, T::PassLevel_5});
  tasks().Init();
  // The early step was dropped, not held back until the rows were loaded.
  EXPECT_EQ(Progress(T::DailyLogin), 0);
  Finish(T::GetItem_20, 20);
  EXPECT_EQ(tasks().GetIndex(T::GetItem_20), -1);
  EXPECT_TRUE(sent.empty());
}

TEST_F(DailyTaskHandleTest, FinishingReviveSendsTheMilestoneAndTheFifthTaskFinishesTheFinalRow) {
  // Stamps the first day at the current time before the revive task finishes; the flag checked
  // below shows that the milestone was recorded.
  AdjustConfig::Instance().SetAdjustFirstDayTime(clock->UtcMillis());
  StoreDay({T::CoinReward_3, T::UpGrade_5, T::PassLevel_5});
  tasks().Init();
  Finish(T::Revive_3, 3);
  EXPECT_EQ(PlayerPrefs::GetInt("AdjustConfig_" + AdjustConfig::Instance().dailyTask2), 1);
  Finish(T::DailyLogin, 1);
  Finish(T::CoinReward_3, 3);
  Finish(T::UpGrade_5, 5);
  // Four of the five tasks are done here, so the final row stands at 4 of 5 and cannot be claimed
  // yet.
  EXPECT_FALSE(tasks().IsReward(5));
  Finish(T::PassLevel_5, 5);
  EXPECT_TRUE(tasks().IsReward(5));
  // Five tasks and the final row give six tips. The final row's tip comes last because the fifth
  // task's finish is what completes it.
  ASSERT_EQ(Count(Mediators::TIP_ANIM), 6);
  EXPECT_EQ(sent.back().second, "Complete all 5 missions   " + LanguageConfig::TASK_COMPLETE);
  EXPECT_EQ(tasks().GetAllTaskProgress(), "");
}

TEST_F(DailyTaskHandleTest, ProgressReachesTheStoreAtTheNextInitAndAReloadKeepsIt) {
  StoreDay({T::CoinReward_3, T::UpGrade_5, T::PassLevel_5});
  tasks().Init();
  Finish(T::UpGrade_5, 2);
  EXPECT_EQ(PlayerPrefs::GetInt("TaskProgress_3"), 0) << "not written as it happens";
  EXPECT_EQ(tasks().GetAllTaskProgress(),
            "Login game 0/1 \nRevive 3 times 0/3 \nClaim coin bonus 3 times 0/3 \nUpgrade 5 times 2/5 \n"
            "Pass 5 levels 0/5 \nComplete all 5 missions 0/5 \n");
  // Init first writes the progress held in memory and then reloads it. Loading first would replace
  // the 2 steps with the stored 0.
  tasks().Init();
  EXPECT_EQ(PlayerPrefs::GetInt("TaskProgress_3"), 2);
  EXPECT_EQ(Progress(T::UpGrade_5), 2);
  EXPECT_EQ(GD::TaskFirePowerCost, "1000") << "a reloaded day keeps its reward base";
}

TEST_F(DailyTaskHandleTest, AClockTurnedBackEndsTheStoredDayAtTheNext0500AndKeepsItsRows) {
  StoreDay({T::CoinReward_3, T::UpGrade_5, T::PassLevel_5}, {1, 0, 0, 0, 0, 0});
  PlayerPrefs::SetInt("TaskReward_0", 1);
  GD::SetTaskTime(engine::ToTicks(engine::DateTime::Of(2027, 5, 20, 5)));  // ten days ahead
  tasks().Init();
  // An end time more than a day ahead is pulled back to the next 05:00. Left at 20 May, the same
  // rows would stay until then.
  EXPECT_EQ(GD::TaskTime, engine::ToTicks(engine::DateTime::Of(2027, 5, 11, 5)));
  EXPECT_EQ(tasks().GetList()[0].rewardState, 1) << "no second login reward for a clock turned back";
  // Exactly at the corrected end the day is over, so Init makes new rows with unclaimed rewards.
  At(2027, 5, 11, 5);
  tasks().Init();
  EXPECT_EQ(tasks().GetList()[0].rewardState, 0) << "the next day comes at its 05:00";
  EXPECT_EQ(GD::TaskTime, engine::ToTicks(engine::DateTime::Of(2027, 5, 12, 5)));
}

TEST_F(DailyTaskHandleTest, AnUnfinishedRowOpensNoDialogAndAFinishedOneOpensItOnce) {
  StoreDay({T::CoinReward_3, T::UpGrade_5, T::PassLevel_5});
  tasks().Init();
  // The number sent is the row index. Row 1, the revive task, is still at 0 of 3.
  Send(Commands::TASK_GETREWARD, 1);
  EXPECT_EQ(Count(Mediators::DIALOG_TASK), 0);
  Finish(T::DailyLogin, 1);
  Send(Commands::TASK_GETREWARD, 0);
  EXPECT_EQ(Count(Mediators::DIALOG_TASK), 1);
  // Marks row 0 as claimed, so asking for it again opens nothing. Index 42 is outside the list and
  // is ignored as well.
  tasks().SetRewardState(0);
  Send(Commands::TASK_GETREWARD, 0);
  Send(Commands::TASK_GETREWARD, 42);
  EXPECT_EQ(Count(Mediators::DIALOG_TASK), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("TaskReward_0"), 1);
}

TEST_F(DailyTaskHandleTest, TheFinalRowPaysOneAndAHalfTimesTheBaseOnceForAWatchedVideo) {
  // The final row is at its target but unclaimed, and the base from StoreDay is 1000.
  StoreDay({T::CoinReward_3, T::UpGrade_5, T::PassLevel_5}, {1, 3, 3, 5, 5, 5});
  tasks().Init();
  Videos(engine::AdsScript::Answer::Skipped);
  Send(Commands::TASK_GETREWARD_FINAL, 5);
  // The scripted video answers while the world steps, so the result is read only afterwards.
  world.StepSeconds(0.1);
  EXPECT_TRUE(tasks().IsReward(5)) << "a skipped video leaves the row claimable";
  EXPECT_FLOAT_EQ(GD::CurCoin, 0);

  Videos(engine::AdsScript::Answer::Finished);
  Send(Commands::TASK_GETREWARD_FINAL, 5);
  world.StepSeconds(0.1);
  // Banked with the claim, before any fly-in.
  EXPECT_FLOAT_EQ(GD::CurCoin, 1500);
  // The 1000 x 1.5 coins and the claim mark are both in the store by now, so quitting at this
  // point loses neither.
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("CurCoin"), 1500);
  EXPECT_EQ(PlayerPrefs::GetInt("TaskReward_5"), 1);
  EXPECT_EQ(Count(Mediators::TASK_REWARD), 1);

  // A second finished video for a claimed row pays nothing.
  Send(Commands::TASK_GETREWARD_FINAL, 5);
  world.StepSeconds(0.1);
  EXPECT_FLOAT_EQ(GD::CurCoin, 1500);
}

TEST_F(DailyTaskHandleTest, UpgradesAndMultipliedCoinRewardsAreCountedByTheCommand) {
  StoreDay({T::CoinReward_3, T::UpGrade_5, T::PassLevel_5});
  tasks().Init();
  Send(Commands::TASK_UPGRADE);
  Send(Commands::TASK_COIN_MULT);
  EXPECT_EQ(Progress(T::UpGrade_5), 1);
  EXPECT_EQ(Progress(T::CoinReward_3), 1);
  // The upgrade sends just the menu tip. The coin reward first refreshes its own row, index 2 in
  // this day, and then sends the tip.
  EXPECT_THAT(sent, ::testing::ElementsAre(std::pair<std::string, std::string>(Mediators::MAIN_TASK_TIP, ""),
                                           std::pair<std::string, std::string>(Mediators::TASK_ITEM_REFRESH, "2"),
                                           std::pair<std::string, std::string>(Mediators::MAIN_TASK_TIP, "")));
}

TEST_F(DailyTaskHandleTest, AMultipliedCoinRewardOnADayWithoutItsTaskRefreshesNothing) {
  StoreDay({T::Destroy_1000, T::UpGrade_5, T::PassLevel_5});
  tasks().Init();
  // Without a CoinReward_3 row there is no index to refresh, and the menu tip is left out too.
  Send(Commands::TASK_COIN_MULT);
  EXPECT_TRUE(sent.empty());
}

}  // namespace
}  // namespace drovelGame::testing
