/*
 * Checks the daily reset: when a game day begins, how missed days are made up and which allowances
 * are cleared. DoRefresh compares the clock with the stored start of the last handled day, moves
 * that stamp and returns whether it reset anything. Tests set the stamp and the clock directly,
 * then check the result in memory and in the store.
 */
#include "game/economy/LuckyDrawManager.h"
#include "game/economy/ShareManager.h"
#include "game/economy/TimeRefreshTask.h"
#include "game/economy/VipManager.h"
#include "tests/game/economy/DailyFixture.h"

namespace drovelGame::testing {
namespace {

using GD = GameGlobalData;

class DailyResetTest : public DailyFixture {
 protected:
  // Goes through the clock's time zone, so 05:00 stays 05:00 local time on either side of a
  // daylight-saving change.
  static int64_t Local(int month, int day, int hour, int minute = 0, int second = 0) {
    return GameClock::Get().ToUtcMillis(engine::DateTime::Of(2027, month, day, hour, minute, second));
  }
  static bool Refresh() { return TimeRefreshTask::Instance().DoRefresh(); }
  // The day's allowances as used up.
  static void UseTheDay() {
    GD::SetShowVideoTimes(4);
    ShareManager::Instance().SetIsShareToday(true);
    ShareManager::Instance().SetClickShareTips(true);
    VipManager::Instance().SetIsGotFreeDiamond(true);
    PlayerPrefs::SetInt("IsLuckyBox", 1);
    LuckyDrawManager::Instance().InitLuckyBoxTime(1);
  }
};

TEST_F(DailyResetTest, TheGameDayBeginsAt0500) {
  // A first run only records the current game day, without a reset. The two clock-change nights
  // make days of 23 and 25 hours: 24 hours after 05:00 on 27 March is 06:00 on the 28th, so the
  // boundary has to come from the calendar.
  struct Case {
    const char* what;
    int64_t stored;  // RefreshTime before the call, 0 for a first run
    int day, hour, minute, second;
    bool reset;
    int64_t after;
  } cases[] = {
      {"first run at 03:00", 0, 10, 3, 0, 0, false, Local(5, 9, 5)},
      {"first run at 05:00 exactly", 0, 10, 5, 0, 0, false, Local(5, 10, 5)},
      {"the day after a first run at 03:00", Local(5, 9, 5), 10, 5, 0, 0, true, Local(5, 10, 5)},
      {"a second before the day", Local(5, 9, 5), 10, 4, 59, 59, false, Local(5, 9, 5)},
      {"the day's first second", Local(5, 9, 5), 10, 5, 0, 0, true, Local(5, 10, 5)},
      {"later the same day", Local(5, 10, 5), 10, 23, 59, 59, false, Local(5, 10, 5)},
      {"a stored day ahead of the clock", Local(5, 20, 5), 10, 12, 0, 0, false, Local(5, 10, 5)},
      {"the clocks went forward that night", Local(3, 27, 5), 28, 5, 0, 0, true, Local(3, 28, 5)},
      {"an hour before, on the old offset", Local(3, 27, 5), 28, 4, 30, 0, false, Local(3, 27, 5)},
      {"the clocks went back that night", Local(10, 30, 5), 31, 5, 0, 0, true, Local(10, 31, 5)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GD::RefreshTime = c.stored;
    // The month follows the stored stamp, so the March and October rows run in their own month;
    // first runs use May.
    const int month = c.stored == 0 ? 5 : engine::FromCivilMillis(c.stored).month;
    At(2027, month, c.day, c.hour, c.minute, c.second);
    EXPECT_EQ(Refresh(), c.reset);
    EXPECT_EQ(GD::RefreshTime, c.after);
    // The stamp was set in memory only, so the store is sure to hold it just when the call moved
    // it.
    if (c.after != c.stored) {
      EXPECT_EQ(PlayerPrefs::GetString("RefreshTime"), std::to_string(c.after));
    }
  }
}

TEST_F(DailyResetTest, DaysAwayAreMadeUpOneResetPerReturnAtMostThree) {
  for (int away : {1, 3, 10, 400}) {
    SCOPED_TRACE(::testing::Message() << away << " days away");
    GD::RefreshTime = Local(5, 1, 5);
    clock->Set(Local(5, 1, 12) + int64_t{away} * engine::kMillisPerDay);
    int resets = 0;
    // Six entries are more than the cap, which shows that the resets stop. Ten days away give
    // three resets, and the stamp still ends on today's 05:00, dropping the other days.
    for (int entry = 0; entry < 6; ++entry) resets += Refresh();
    EXPECT_EQ(resets, std::min(away, TimeRefreshTask::kMaxCatchUpDays));
    EXPECT_EQ(GD::RefreshTime, Local(5, 1, 5) + int64_t{away} * engine::kMillisPerDay);
  }
}

TEST_F(DailyResetTest, AResetClearsTheDaysAllowancesAndTheUpperFloorsFlags) {
  int upper = 0;
  TimeRefreshTask::UseUpperResets([&upper] { ++upper; });
  GD::RefreshTime = Local(5, 9, 5);
  At(2027, 5, 10, 4);
  UseTheDay();
  EXPECT_FALSE(Refresh());
  EXPECT_EQ(PlayerPrefs::GetInt("ShowVideoTimes"), 4) << "nothing is cleared before 05:00";
  EXPECT_EQ(upper, 0);

  At(2027, 5, 10, 6);
  EXPECT_TRUE(Refresh());
  // The hook captures a local by reference and is set through a static call, so it is emptied
  // before the test ends.
  TimeRefreshTask::UseUpperResets({});
  EXPECT_EQ(upper, 1);
  for (const char* key : {"ShowVideoTimes", "IsShareToday", "ClickShareTips", "IsGotFreeDiamond", "IsLuckyBox"}) {
    EXPECT_TRUE(PlayerPrefs::HasKey(key)) << key;
    // The default of 9 tells a stored 0 from a missing key.
    EXPECT_EQ(PlayerPrefs::GetInt(key, 9), 0) << key;
  }
  EXPECT_FALSE(VipManager::Instance().IsGotFreeDiamond());
  EXPECT_EQ(LuckyDrawManager::Instance().IsLuckyBox(), 0);
  // A restart reads the cleared count back.
  GD::ResetToDefaults();
  // A value that is not in the store, so the 0 below can only have been read back from it.
  GD::ShowVideoTimes = 7;
  GD::InitPlayerPrefs();
  EXPECT_EQ(GD::ShowVideoTimes, 0);
}

TEST_F(DailyResetTest, AStoredTimeThatIsNotANumberReadsAsNever) {
  PlayerPrefs::SetString("RefreshTime", "yesterday");
  GD::InitPlayerPrefs();
  At(2027, 5, 10, 3);
  // Handled like a first run: at 03:00 the game day is still that of 9 May, which is recorded
  // without a reset.
  EXPECT_FALSE(Refresh());
  EXPECT_EQ(GD::RefreshTime, Local(5, 9, 5));
}

}  // namespace
}  // namespace drovelGame::testing
