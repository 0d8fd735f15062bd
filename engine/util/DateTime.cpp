/*
 * Converts between calendar fields and a count of milliseconds from 1970-01-01. ToCivilMillis and
 * FromCivilMillis both clamp to the supported span, and Of, AddDays and the tick functions go
 * through them, which is how they carry fields over and stay in range. Counts and years that may
 * be negative are divided with FloorDiv, so that dates before 1970 work like later ones.
 */
#include "engine/util/DateTime.h"

#include <algorithm>

namespace engine {
namespace {

// Division in C++ rounds towards zero, so one is taken off when there is a remainder and the signs
// differ: -1 / 7 is 0, but FloorDiv(-1, 7) is -1.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Years this far out cannot be brought back into the supported span by the other fields (an int
// of days is under six million years), and clamping them keeps the arithmetic far from overflow.
constexpr int64_t kYearLimit = 10'000'000;

// 1970-01-01 was a Thursday.
int WeekdayFromDays(int64_t days) { return static_cast<int>(days + 4 - FloorDiv(days + 4, 7) * 7); }

}  // namespace

int64_t DaysFromCivil(int64_t year, int month, int day) {
  // Howard Hinnant's days_from_civil: years start on 1 March so that the leap day comes last.
  year -= month <= 2;
  // The calendar repeats every 400 years, or 146097 days, so the rest of the sum can work on a
  // year from 0 to 399.
  const int64_t era = FloorDiv(year, 400);
  const int64_t yearOfEra = year - era * 400;
  // With March as month 0, (153 * m + 2) / 5 is the number of days before month m: 31 for April,
  // 61 for May.
  const int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
  const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

int DayOfWeek(int year, int month, int day) { return WeekdayFromDays(DaysFromCivil(year, month, day)); }

bool IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DaysInMonth(int year, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // An invalid month gives 0 here and does not carry over into another year.
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

int64_t ToCivilMillis(const DateTime& time) {
  const int64_t monthIndex = int64_t{time.month} - 1;
  // Month 14 of 2025 has index 13, which makes February 2026; month 0 has index -1, which makes
  // December of the year before.
  const int64_t year = std::clamp(time.year + FloorDiv(monthIndex, 12), -kYearLimit, kYearLimit);
  const int month = static_cast<int>(monthIndex - FloorDiv(monthIndex, 12) * 12) + 1;
  // Counting on from the first of the month lets the day be any int: 30 February 2026 is 29 days
  // after the 1st, so 2 March.
  const int64_t days = DaysFromCivil(year, month, 1) + (int64_t{time.day} - 1);
  const int64_t millis = days * kMillisPerDay + int64_t{time.hour} * 3'600'000 + int64_t{time.minute} * 60'000 +
                         int64_t{time.second} * 1'000 + time.millisecond;
  return std::clamp(millis, kMinCivilMillis, kMaxCivilMillis);
}

DateTime FromCivilMillis(int64_t civilMillis) {
  const int64_t millis = std::clamp(civilMillis, kMinCivilMillis, kMaxCivilMillis);
  const int64_t days = FloorDiv(millis, kMillisPerDay);
  // Never negative, as the days were rounded down: -1 ms is day -1 with 86'399'999 left, which
  // reads 23:59:59.999.
  int64_t rest = millis - days * kMillisPerDay;

  // Howard Hinnant's civil_from_days.
  const int64_t shifted = days + 719468;
  const int64_t era = FloorDiv(shifted, 146097);
  const int64_t dayOfEra = shifted - era * 146097;
  // Leap days are taken out before dividing by 365. On the last day of an era, 146096 - 100 + 4 -
  // 1 is 145999, which still gives year 399 and not 400.
  const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;

  DateTime result;
  result.day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
  // Months 0 to 9 are March to December; 10 and 11 are January and February, which belong to the
  // next calendar year, hence the one added to the year below.
  result.month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
  result.year = static_cast<int>(yearOfEra + era * 400 + (result.month <= 2));
  result.hour = static_cast<int>(rest / 3'600'000);
  rest %= 3'600'000;
  result.minute = static_cast<int>(rest / 60'000);
  rest %= 60'000;
  result.second = static_cast<int>(rest / 1'000);
  result.millisecond = static_cast<int>(rest % 1'000);
  result.dayOfWeek = WeekdayFromDays(days);
  return result;
}

DateTime DateTime::Of(int year, int month, int day, int hour, int minute, int second, int millisecond) {
  // The trailing 0 is a placeholder day of week: ToCivilMillis does not read it, and
  // FromCivilMillis works out the real one.
  return FromCivilMillis(ToCivilMillis({year, month, day, hour, minute, second, millisecond, 0}));
}

// The clamped span keeps the product below 3.2e18, within an int64_t.
int64_t ToTicks(const DateTime& time) { return (ToCivilMillis(time) - kMinCivilMillis) * kTicksPerMillisecond; }

DateTime FromTicks(int64_t ticks) { return FromCivilMillis(FloorDiv(ticks, kTicksPerMillisecond) + kMinCivilMillis); }

DateTime AddDays(const DateTime& time, int days) {
  return FromCivilMillis(ToCivilMillis(time) + int64_t{days} * kMillisPerDay);
}

}  // namespace engine
