/*
 * Pins the game clock to a hand-set Berlin time and checks the GameUtils and DateUtil time helpers
 * against it. The fixture hands a ManualClock to GameClock, keeps a raw pointer for moving it, and
 * takes the clock out again when the test ends. Wall-clock results such as target dates and ticks
 * differ from real elapsed time such as countdowns on the days the clocks change, and both kinds
 * are covered. The text formatters take plain numbers and run without the fixture.
 */
#include "engine/util/DateTimePrint.h"
#include "engine/util/ManualClock.h"
#include "engine/util/PosixTimeZone.h"
#include "game/core/DateUtil.h"
#include "game/core/GameClock.h"
#include "game/core/GameUtils.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>

using drovelGame::DateUtil;
using drovelGame::GameClock;
using drovelGame::GameUtils;
using engine::DateTime;

namespace {

constexpr int64_t kHour = 3'600'000;

// The game's clock on a Berlin device: summer time from 29 March 2026 02:00 (clocks forward to
// 03:00) to 25 October 2026 03:00 (clocks back to 02:00).
class TimeHelpers : public ::testing::Test {
 protected:
  TimeHelpers() {
    auto clock =
        std::make_unique<engine::ManualClock>(0, std::make_unique<engine::PosixTimeZone>("CET-1CEST,M3.5.0,M10.5.0/3"));
    // Taken before the move below, which leaves the local pointer empty and passes ownership to
    // GameClock.
    clock_ = clock.get();
    GameClock::Set(std::move(clock));
  }
  // Puts the device clock back, so no later test inherits this one's time; clock_ must not be used
  // after this.
  ~TimeHelpers() override { GameClock::Set(nullptr); }

  // Takes the time as a Berlin wall clock shows it, not as UTC.
  void SetLocal(const DateTime& local) { clock_->Set(local); }

  engine::ManualClock* clock_;
};

// At 23:30 the coming 05:00 is 5.5 hours off, so 19,800 s; exactly at 05:00 the answer is a full
// day, not 0. From 01:00 on 29 March only three real hours pass until 05:00, because 02:00 jumps
// to 03:00, which gives 10,800 s.
TEST_F(TimeHelpers, NextDayTimeCountsToTheComing0500) {
  struct Case {
    DateTime now;
    double seconds;
  };
  const Case cases[] = {
      {DateTime::Of(2026, 5, 10, 4, 59, 0), 60.0},
      {DateTime::Of(2026, 5, 10, 4, 59, 59), 1.0},
      {DateTime::Of(2026, 5, 10, 4, 59, 59, 500), 0.5},
      {DateTime::Of(2026, 5, 10, 5, 0, 0), 86'400.0},
      {DateTime::Of(2026, 5, 10, 0, 0, 0), 18'000.0},
      {DateTime::Of(2026, 5, 10, 23, 30, 0), 19'800.0},
      {DateTime::Of(2026, 12, 31, 12, 0, 0), 61'200.0},  // into the next year
      // real time on the days the clocks change: an hour less in spring, an hour more in autumn
      {DateTime::Of(2026, 3, 29, 1, 0, 0), 10'800.0},
      {DateTime::Of(2026, 3, 28, 5, 0, 0), 82'800.0},
      {DateTime::Of(2026, 10, 25, 1, 0, 0), 18'000.0},
      {DateTime::Of(2026, 10, 24, 5, 0, 0), 90'000.0},
  };
  for (const Case& c : cases) {
    SetLocal(c.now);
    EXPECT_DOUBLE_EQ(GameUtils::GetNextDayTime(), c.seconds) << testing::PrintToString(c.now);
  }
}

TEST_F(TimeHelpers, TimestampIsTheUtcMillisOfALocalTime) {
  // The expected values read their fields as UTC: Berlin is one hour ahead in winter, so 05:00
  // there is 04:00 UTC, and two hours ahead in summer, so it is 03:00 UTC.
  const int64_t winter = engine::ToCivilMillis(DateTime::Of(2026, 1, 10, 4, 0));
  const int64_t summer = engine::ToCivilMillis(DateTime::Of(2026, 7, 10, 3, 0));
  EXPECT_EQ(GameUtils::GetTimestamp(DateTime::Of(2026, 1, 10, 5, 0)), winter);
  EXPECT_EQ(GameUtils::GetTimestamp(DateTime::Of(2026, 7, 10, 5, 0)), summer);
}

// Days and hours count from today's midnight, so the 03:04:05 of the current time leaves no trace.
// With (2, 30), two days on is 12 May, and 30 hours from its midnight is 13 May 06:00.
TEST_F(TimeHelpers, TargetTimeIsADayFromTodayAtAnHour) {
  SetLocal(DateTime::Of(2026, 5, 10, 3, 4, 5));
  EXPECT_EQ(GameUtils::GetTargetTime(1, 5), DateTime::Of(2026, 5, 11, 5));
  EXPECT_EQ(GameUtils::GetTargetTime(0, 0), DateTime::Of(2026, 5, 10));
  EXPECT_EQ(GameUtils::GetTargetTime(-10, 23), DateTime::Of(2026, 4, 30, 23));
  EXPECT_EQ(GameUtils::GetTargetTime(2, 30), DateTime::Of(2026, 5, 13, 6));  // hours carry over
}

// A tick is 100 ns, so a 24-hour day is 864,000,000,000 ticks.
TEST_F(TimeHelpers, TargetTimeTickKeepsTheTimeOfDay) {
  SetLocal(DateTime::Of(2026, 3, 28, 12, 30));
  EXPECT_EQ(GameUtils::GetTargetTimeTick(1), engine::ToTicks(DateTime::Of(2026, 3, 29, 12, 30)));
  // Ticks count wall-clock days, so the spring switch day is a whole day as well.
  EXPECT_EQ(GameUtils::GetTargetTimeTick(1) - GameUtils::GetTargetTimeTick(0), 864'000'000'000);
}

TEST_F(TimeHelpers, TimeSpanIsTheTimeLeftUntilAStamp) {
  SetLocal(DateTime::Of(2026, 5, 10, 12, 0));
  const int64_t now = clock_->UtcMillis();
  const int64_t later = now + 2 * 24 * kHour + 5 * kHour + 59 * 60'000;
  EXPECT_EQ(GameUtils::GetTimeSpan(later), std::chrono::milliseconds(later - now));
  EXPECT_EQ(GameUtils::GetTimeSpan(now - kHour), -std::chrono::hours(1));
  // The lowest stamp minus a positive current time lies below the int64 range; the result stays at
  // the minimum instead of wrapping round.
  EXPECT_EQ(GameUtils::GetTimeSpan(std::numeric_limits<int64_t>::min()).count(), std::numeric_limits<int64_t>::min());

  // The stamp lies 2 days, 5 hours and 59 minutes ahead; the minutes are dropped, not rounded up
  // to a sixth hour. A stamp in the past reads as zero, without a sign.
  EXPECT_EQ(GameUtils::GetTimeUnixDate(later), "2d 5h");
  EXPECT_EQ(GameUtils::GetTimeUnixDate(now + 59 * 60'000), "0d 0h");
  EXPECT_EQ(GameUtils::GetTimeUnixDate(now - 30 * kHour), "0d 0h");
}

TEST(TimeTexts, PadEachFieldToTwoDigits) {
  struct Case {
    std::string text;
    const char* expected;
  };
  // The largest field grows past two digits instead of wrapping: 6000 s is 100:00.
  // ParseMillisecond writes seconds and hundredths, cutting the last digit: 5230 ms is 5 s and 23
  // hundredths, 999 ms stays at 00:99, and 61,000 ms does not roll over into minutes.
  const Case cases[] = {
      {GameUtils::ParseSecondToMMSS(0), "00:00"},           {GameUtils::ParseSecondToMMSS(65), "01:05"},
      {GameUtils::ParseSecondToMMSS(6000), "100:00"},       {GameUtils::ParseSecondToMMSS(-5), "00:00"},
      {GameUtils::ParseSecondToHHMMSS(3661), "01:01:01"},   {GameUtils::ParseSecondToHHMMSS(86'399), "23:59:59"},
      {GameUtils::ParseSecondToHHMMSS(90'000), "25:00:00"}, {GameUtils::ParseSecondToHHMMSS(-1), "00:00:00"},
      {GameUtils::ParseMillisecond(5230), "05:23"},         {GameUtils::ParseMillisecond(12'345), "12:34"},
      {GameUtils::ParseMillisecond(999), "00:99"},          {GameUtils::ParseMillisecond(61'000), "61:00"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.text, c.expected);
}

TEST_F(TimeHelpers, DateUtilComparesAndMovesDates) {
  const DateUtil& dates = DateUtil::Instance();
  EXPECT_TRUE(dates.IsSameDay(DateTime::Of(2026, 5, 10, 0, 0), DateTime::Of(2026, 5, 10, 23, 59)));
  EXPECT_FALSE(dates.IsSameDay(DateTime::Of(2026, 5, 10), DateTime::Of(2026, 6, 10)));
  EXPECT_FALSE(dates.IsSameDay(DateTime::Of(2026, 5, 10), DateTime::Of(2025, 5, 10)));

  SetLocal(DateTime::Of(2026, 5, 31, 23, 0));
  // The argument is an hour of the day, not a distance: five hours after 23:00 would be 04:00.
  EXPECT_EQ(dates.parseDateTimeByHour(5), DateTime::Of(2026, 6, 1, 5));
  EXPECT_EQ(dates.parseDateTimeByDay(DateTime::Of(2026, 2, 28, 8), 1), DateTime::Of(2026, 3, 1, 8));
  EXPECT_EQ(dates.parseDateTimeByDay(DateTime::Of(2026, 1, 1), -1), DateTime::Of(2025, 12, 31));
}

TEST(GameClock, FallsBackToTheDeviceClock) {
  GameClock::Set(std::make_unique<engine::ManualClock>(1234));
  EXPECT_EQ(GameClock::Get().UtcMillis(), 1234);

  GameClock::Set(nullptr);
  const auto device =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
          .count();
  // The two sides read the device clock at different moments, so they agree only within a
  // tolerance, here one minute.
  EXPECT_NEAR(static_cast<double>(GameClock::Get().UtcMillis()), static_cast<double>(device), 60'000.0);
}

}  // namespace
