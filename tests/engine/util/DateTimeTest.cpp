/*
 * Checks DateTime, a calendar reading without a zone, against its two linear forms: ticks counted
 * from 0001-01-01 and civil milliseconds counted from 1970-01-01. Day counts are compared with a
 * separate walk through the calendar, so that an error in the library's arithmetic cannot confirm
 * itself. The remaining tests cover weekdays, fields that overflow into their neighbours, clamping
 * at both ends of the span, and adding days.
 */
#include "engine/util/DateTime.h"

#include "DateTimePrint.h"

#include <gtest/gtest.h>

#include <vector>

using engine::DateTime;

namespace {

// Counts days from 0001-01-01 by walking the calendar, independently of the library's arithmetic.
int64_t DaysSinceYearOne(int year, int month, int day) {
  // Century years are leap only when divisible by 400: 2000 is, 1900 is not.
  auto leap = [](int y) { return y % 4 == 0 && (y % 100 != 0 || y % 400 == 0); };
  const int monthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  int64_t days = 0;
  for (int y = 1; y < year; ++y) days += leap(y) ? 366 : 365;
  // The comparison adds one day for February in a leap year, so 1 March 2024 counts 31 + 28 + 1 =
  // 60 days before it in its year.
  for (int m = 1; m < month; ++m) days += monthDays[m - 1] + (m == 2 && leap(year));
  return days + day - 1;
}

// A tick is 100 ns: 10,000,000 a second times 86,400 seconds a day.
constexpr int64_t kTicksPerDay = 864'000'000'000;
constexpr int64_t kTicksPerHour = 36'000'000'000;

}  // namespace

TEST(DateTime, TicksOfTheTaskDayMatchTheCalendar) {
  const DateTime fiveAm = DateTime::Of(2026, 12, 30, 5, 0, 0);
  const int64_t expected = DaysSinceYearOne(2026, 12, 30) * kTicksPerDay + 5 * kTicksPerHour;
  EXPECT_EQ(engine::ToTicks(fiveAm), expected);
  // The same value as a literal, day 739,979 plus five hours, so a mistake shared by the helper
  // and the library would still show.
  EXPECT_EQ(engine::ToTicks(fiveAm), 639'342'036'000'000'000);
  EXPECT_EQ(engine::FromTicks(expected), fiveAm);
}

TEST(DateTime, TicksAndCivilMillisRoundTrip) {
  // The list holds both ends of the span, the last millisecond before 1970, where civil
  // milliseconds are negative, and February dates in leap and common years.
  const std::vector<DateTime> cases = {
      DateTime::Of(1, 1, 1),
      DateTime::Of(1969, 12, 31, 23, 59, 59, 999),
      DateTime::Of(1970, 1, 1),
      DateTime::Of(1900, 2, 28, 12),
      DateTime::Of(2000, 2, 29, 6, 30, 15, 250),
      DateTime::Of(2024, 2, 29),
      DateTime::Of(2026, 3, 29, 2, 30),
      DateTime::Of(9999, 12, 31, 23, 59, 59, 999),
  };
  for (const DateTime& t : cases) {
    EXPECT_EQ(engine::FromTicks(engine::ToTicks(t)), t);
    EXPECT_EQ(engine::FromCivilMillis(engine::ToCivilMillis(t)), t);
    // Ticks are never negative within the span, so the remainder is the time of day and the
    // quotient the number of whole days. The LL factors matter: 86,399 seconds times 10,000,000
    // does not fit in a 32-bit int.
    EXPECT_EQ(engine::ToTicks(t) % kTicksPerDay,
              ((t.hour * 60 + t.minute) * 60 + t.second) * 10'000'000LL + t.millisecond * 10'000LL);
    EXPECT_EQ(engine::ToTicks(t) / kTicksPerDay, DaysSinceYearOne(t.year, t.month, t.day));
  }
  EXPECT_EQ(engine::ToCivilMillis(DateTime::Of(1970, 1, 1)), 0);
  EXPECT_EQ(engine::ToCivilMillis(DateTime::Of(1, 1, 1)), engine::kMinCivilMillis);
  EXPECT_EQ(engine::ToTicks(DateTime::Of(1, 1, 1)), 0);
}

// Weekdays run from 0 for Sunday to 6 for Saturday. The cases include dates before 1970 and both
// ends of the calendar.
TEST(DateTime, DayOfWeek) {
  struct Case {
    int year, month, day, weekday;
  };
  const Case cases[] = {
      {1, 1, 1, 1},     {1970, 1, 1, 4},   {1969, 12, 28, 0}, {2000, 2, 29, 2},
      {2026, 3, 29, 0}, {2026, 12, 30, 3}, {2027, 1, 2, 6},   {9999, 12, 31, 5},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(engine::DayOfWeek(c.year, c.month, c.day), c.weekday) << c.year << "-" << c.month;
    EXPECT_EQ(DateTime::Of(c.year, c.month, c.day).dayOfWeek, c.weekday);
  }
}

// A field past its range carries into the next larger one: month 13 is January of the next year,
// month 0 December of the year before, and a millisecond of -1 borrows all the way back into the
// previous year.
TEST(DateTime, OutOfRangeFieldsCarryOver) {
  EXPECT_EQ(DateTime::Of(2026, 2, 29), DateTime::Of(2026, 3, 1));
  EXPECT_EQ(DateTime::Of(2026, 13, 1), DateTime::Of(2027, 1, 1));
  EXPECT_EQ(DateTime::Of(2026, 0, 31), DateTime::Of(2025, 12, 31));
  EXPECT_EQ(DateTime::Of(2026, 12, 31, 24), DateTime::Of(2027, 1, 1));
  EXPECT_EQ(DateTime::Of(2026, 1, 1, 0, 0, 0, -1), DateTime::Of(2025, 12, 31, 23, 59, 59, 999));
}

TEST(DateTime, ReadingsOutsideTheSpanAreClamped) {
  const DateTime first = DateTime::Of(1, 1, 1);
  const DateTime last = DateTime::Of(9999, 12, 31, 23, 59, 59, 999);
  EXPECT_EQ(engine::FromTicks(-1), first);
  EXPECT_EQ(engine::FromTicks(INT64_MIN), first);
  EXPECT_EQ(engine::FromTicks(INT64_MAX), last);
  EXPECT_EQ(DateTime::Of(0, 12, 31), first);
  // With each field at its limit, the sum must reach the clamp without wrapping round to the other
  // end.
  EXPECT_EQ(DateTime::Of(INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX), last);
  EXPECT_EQ(DateTime::Of(INT32_MIN, INT32_MIN, INT32_MIN), first);
  EXPECT_EQ(engine::AddDays(last, INT32_MAX), last);
}

TEST(DateTime, AddDaysKeepsTheTimeOfDay) {
  const DateTime fiveAm = DateTime::Of(2026, 12, 30, 5, 0, 0);
  EXPECT_EQ(engine::AddDays(fiveAm, 1), DateTime::Of(2026, 12, 31, 5));
  EXPECT_EQ(engine::AddDays(fiveAm, 3), DateTime::Of(2027, 1, 2, 5));
  // No 29 February lies between the two dates, so 365 days is exactly one year.
  EXPECT_EQ(engine::AddDays(fiveAm, -365), DateTime::Of(2025, 12, 30, 5));
  EXPECT_EQ(engine::AddDays(DateTime::Of(2024, 2, 28, 23, 59), 1), DateTime::Of(2024, 2, 29, 23, 59));
  EXPECT_EQ(engine::AddDays(DateTime::Of(2024, 2, 28, 23, 59), 2), DateTime::Of(2024, 3, 1, 23, 59));
  // A wall-clock reading: the short daylight-saving day changes nothing.
  EXPECT_EQ(engine::AddDays(DateTime::Of(2026, 3, 28, 2, 30), 1), DateTime::Of(2026, 3, 29, 2, 30));
}
