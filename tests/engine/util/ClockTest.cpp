/*
 * Checks how a clock turns UTC milliseconds into local calendar readings and back, mostly with a
 * ManualClock whose time moves only when a test sets or advances it. The Berlin tests centre on
 * the two days of 2026 when the offset changes, where a local time can be missing or occur twice.
 * The last test reads the system's clock, so it compares within a tolerance instead of exactly.
 */
#include "engine/util/Clock.h"

#include "DateTimePrint.h"
#include "engine/util/FixedOffsetTimeZone.h"
#include "engine/util/ManualClock.h"
#include "engine/util/PosixTimeZone.h"
#include "engine/util/SystemClock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <limits>

using engine::DateTime;
using engine::ManualClock;

namespace {

// One hour in milliseconds, the unit of the clock's instants.
constexpr int64_t kHour = 3'600'000;

// ToCivilMillis applies no zone, so the fields are read as UTC: Utc(1970, 1, 1, 1) is 3,600,000.
int64_t Utc(int year, int month, int day, int hour, int minute = 0) {
  return engine::ToCivilMillis(DateTime::Of(year, month, day, hour, minute));
}

// Berlin is one hour ahead of UTC, and two from the last Sunday of March at 02:00 until the last
// Sunday of October at 03:00, local time.
ManualClock BerlinClock(int64_t utcMillis = 0) {
  return ManualClock(utcMillis, std::make_unique<engine::PosixTimeZone>("CET-1CEST,M3.5.0,M10.5.0/3"));
}

}  // namespace

TEST(ManualClock, StartsAtTheEpochInUtcAndAdvances) {
  ManualClock clock;
  EXPECT_EQ(clock.UtcMillis(), 0);
  EXPECT_EQ(clock.LocalDateTime(), DateTime::Of(1970, 1, 1));

  clock.Advance(1500);
  clock.Advance(-500);
  EXPECT_EQ(clock.UtcMillis(), 1000);

  clock.Set(Utc(2026, 12, 30, 4, 59));
  clock.Advance(60'000);
  EXPECT_EQ(clock.LocalDateTime(), DateTime::Of(2026, 12, 30, 5));
}

// Both steps would overflow a signed 64-bit integer, so the instant stops at the limit. Such
// instants lie far outside the calendar, and the local reading is held at its first or last
// millisecond.
TEST(ManualClock, AdvanceSaturates) {
  ManualClock clock(std::numeric_limits<int64_t>::max() - 1);
  clock.Advance(10);
  EXPECT_EQ(clock.UtcMillis(), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(clock.LocalDateTime(), DateTime::Of(9999, 12, 31, 23, 59, 59, 999));
  clock.Set(std::numeric_limits<int64_t>::min() + 1);
  clock.Advance(-10);
  EXPECT_EQ(clock.UtcMillis(), std::numeric_limits<int64_t>::min());
  EXPECT_EQ(clock.LocalDateTime(), DateTime::Of(1, 1, 1));
}

// Eight hours ahead of UTC, 05:00 on the 30th is 21:00 UTC on the 29th. Weekday 3 is Wednesday,
// counted from Sunday as 0.
TEST(ManualClock, SetToALocalTimeUsesItsZone) {
  ManualClock clock(0, std::make_unique<engine::FixedOffsetTimeZone>(8 * 3600));
  clock.Set(DateTime::Of(2026, 12, 30, 5));
  EXPECT_EQ(clock.UtcMillis(), Utc(2026, 12, 29, 21));
  EXPECT_EQ(clock.LocalDateTime(), DateTime::Of(2026, 12, 30, 5));
  EXPECT_EQ(clock.LocalDateTime().dayOfWeek, 3);
}

// Both switches fall at 01:00 UTC. In March the minute after 01:59 is 03:00; in October the minute
// after 02:59 is 02:00 again.
TEST(Clock, LocalTimeFollowsTheSwitchInstants) {
  ManualClock clock = BerlinClock(Utc(2026, 3, 29, 0, 59));
  EXPECT_EQ(clock.LocalDateTime(), DateTime::Of(2026, 3, 29, 1, 59));
  clock.Advance(60'000);
  EXPECT_EQ(clock.LocalDateTime(), DateTime::Of(2026, 3, 29, 3, 0));

  clock.Set(Utc(2026, 10, 25, 0, 59));
  EXPECT_EQ(clock.LocalDateTime(), DateTime::Of(2026, 10, 25, 2, 59));
  clock.Advance(60'000);
  EXPECT_EQ(clock.LocalDateTime(), DateTime::Of(2026, 10, 25, 2, 0));
}

TEST(Clock, LocalAndUtcRoundTripHourlyThroughTheYear) {
  const ManualClock clock = BerlinClock();
  // 01:00 UTC is 02:00 in winter time; an hour earlier, 00:00 UTC was 02:00 in summer time. On
  // whole hours this is the year's one ambiguous reading, and the skipped spring hour never comes
  // up because the loop starts from UTC.
  const int64_t secondCet = Utc(2026, 10, 25, 1);
  for (int64_t utc = Utc(2026, 1, 1, 0); utc < Utc(2027, 1, 1, 0); utc += kHour) {
    const int64_t back = clock.ToUtcMillis(clock.ToLocal(utc));
    // 02:00 local on the autumn day happens twice; the second one, in winter time, is chosen.
    EXPECT_EQ(back, utc == secondCet - kHour ? secondCet : utc) << utc;
  }
}

TEST(Clock, AmbiguousAndMissingLocalTimes) {
  const ManualClock clock = BerlinClock();
  // Autumn: 02:30 happens at 00:30 UTC (summer time) and at 01:30 UTC (winter time).
  EXPECT_EQ(clock.ToUtcMillis(DateTime::Of(2026, 10, 25, 2, 30)), Utc(2026, 10, 25, 1, 30));
  // The minutes around the repeated hour are unambiguous: 01:59 is still summer time, two hours
  // ahead, and 03:00 is winter time, one hour ahead.
  EXPECT_EQ(clock.ToUtcMillis(DateTime::Of(2026, 10, 25, 1, 59)), Utc(2026, 10, 24, 23, 59));
  EXPECT_EQ(clock.ToUtcMillis(DateTime::Of(2026, 10, 25, 3, 0)), Utc(2026, 10, 25, 2, 0));
  // Spring: 02:30 never happens; it is read in winter time, which the clock shows as 03:30.
  EXPECT_EQ(clock.ToUtcMillis(DateTime::Of(2026, 3, 29, 2, 30)), Utc(2026, 3, 29, 1, 30));
  EXPECT_EQ(clock.ToLocal(Utc(2026, 3, 29, 1, 30)), DateTime::Of(2026, 3, 29, 3, 30));
  EXPECT_EQ(clock.ToUtcMillis(DateTime::Of(2026, 3, 29, 1, 59)), Utc(2026, 3, 29, 0, 59));
  EXPECT_EQ(clock.ToUtcMillis(DateTime::Of(2026, 3, 29, 3, 0)), Utc(2026, 3, 29, 1, 0));
}

TEST(Clock, NextFiveAmAcrossTheShortDayIsTwentyThreeHoursAway) {
  ManualClock clock = BerlinClock();
  clock.Set(DateTime::Of(2026, 3, 28, 5));
  // AddDays moves the calendar date, not the instant: 05:00 on the 28th is 04:00 UTC, and 05:00 on
  // the 29th is 03:00 UTC. Adding 24 hours to the instant would give 06:00 local.
  const DateTime nextFiveAm = engine::AddDays(clock.LocalDateTime(), 1);
  EXPECT_EQ(clock.ToUtcMillis(nextFiveAm) - clock.UtcMillis(), 23 * kHour);
}

// Zone() is still called after a null zone was set, so the clock must keep a usable zone in its
// place.
TEST(Clock, ANullZoneIsUtc) {
  ManualClock clock(Utc(2026, 7, 1, 12));
  clock.SetTimeZone(nullptr);
  EXPECT_EQ(clock.Zone().OffsetSecondsAt(clock.UtcMillis()), 0);
  EXPECT_EQ(clock.LocalDateTime(), DateTime::Of(2026, 7, 1, 12));
}

TEST(SystemClock, ReadsTheRealTime) {
  const engine::SystemClock clock;
  // std::time counts whole seconds, so this can be up to 999 ms behind; the bounds below leave
  // room for that and for a slow run.
  const int64_t before = static_cast<int64_t>(std::time(nullptr)) * 1000;
  const int64_t now = clock.UtcMillis();
  EXPECT_GE(now, before - 1000);
  EXPECT_LE(now, before + 2000);
  const int offset = clock.Zone().OffsetSecondsAt(now);
  EXPECT_LE(std::abs(offset), 14 * 3600);
  // The offset is in seconds and the instant in milliseconds, hence the factor.
  EXPECT_EQ(engine::ToCivilMillis(clock.ToLocal(now)), now + offset * 1000LL);
}
