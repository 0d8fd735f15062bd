#pragma once

#include <cstdint>

namespace engine {

// A wall-clock date and time with no zone attached (a local or a UTC reading). The supported span
// is 0001-01-01 00:00:00.000 to 9999-12-31 23:59:59.999, as in the tick count the daily tasks
// store; readings outside it are clamped to its ends.
struct DateTime {
  int year = 1;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  int hour = 0;   // 0..23
  int minute = 0;
  int second = 0;
  int millisecond = 0;
  int dayOfWeek = 1;  // 0 = Sunday .. 6 = Saturday; 0001-01-01 was a Monday

  // Builds a reading with its day of week; fields out of their ranges carry over
  // (2026-02-30 is 2026-03-02, hour 24 is the next day's midnight).
  static DateTime Of(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

  // dayOfWeek takes part as well, so compare readings made by Of or by the conversions.
  bool operator==(const DateTime&) const = default;
};

inline constexpr int64_t kMillisPerDay = 86'400'000;
// 0001-01-01 00:00 and 9999-12-31 23:59:59.999 in milliseconds from 1970-01-01 00:00.
inline constexpr int64_t kMinCivilMillis = -62'135'596'800'000;
inline constexpr int64_t kMaxCivilMillis = 253'402'300'799'999;
inline constexpr int64_t kTicksPerMillisecond = 10'000;

// Days from 1970-01-01 to the given date of the proleptic Gregorian calendar; month 1..12, day may
// run past the month's end.
int64_t DaysFromCivil(int64_t year, int month, int day);
// 0 = Sunday .. 6 = Saturday.
int DayOfWeek(int year, int month, int day);
int DaysInMonth(int year, int month);
bool IsLeapYear(int year);

// Milliseconds from 1970-01-01 00:00 of the same wall clock; arithmetic on this count is
// calendar arithmetic, untouched by daylight saving.
int64_t ToCivilMillis(const DateTime& time);
DateTime FromCivilMillis(int64_t civilMillis);

// 100-nanosecond units since 0001-01-01 00:00 of the same wall clock. FromTicks drops the part
// below a millisecond.
int64_t ToTicks(const DateTime& time);
DateTime FromTicks(int64_t ticks);

// The same time of day, `days` calendar days later (earlier when negative).
DateTime AddDays(const DateTime& time, int days);

}  // namespace engine
