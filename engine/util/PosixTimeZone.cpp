/*
 * Turns a daylight-saving rule into two offsets and two yearly switch dates, then answers offset
 * queries by arithmetic alone. The constructor runs the nested Parser once, which fills the zone's
 * fields as it reads; queries afterwards only read them. For each query OffsetSecondsAt finds the
 * local year, has SwitchMillis place both switches of that year in UTC, and checks on which side
 * of them the instant falls.
 */
#include "engine/util/PosixTimeZone.h"

#include "engine/core/Log.h"
#include "engine/util/DateTime.h"

#include <algorithm>

namespace engine {

// Reads the rule text left to right; every step answers false at the first character it cannot use.
class PosixTimeZone::Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  bool Parse(PosixTimeZone& zone) {
    int stdWest = 0;
    if (!Name() || !Duration(24, stdWest)) return false;
    // The rule counts west of UTC while the fields count ahead of it: "CET-1" gives stdWest -3600
    // and stdOffset_ 3600.
    zone.stdOffset_ = -stdWest;
    if (AtEnd()) return true;

    if (!Name()) return false;
    zone.hasDst_ = true;
    zone.dstOffset_ = zone.stdOffset_ + 3600;
    if (!AtEnd() && Peek() != ',') {
      int dstWest = 0;
      if (!Duration(24, dstWest)) return false;
      zone.dstOffset_ = -dstWest;
    }
    if (AtEnd()) {
      // The second Sunday of March and the first Sunday of November, both at 02:00; the fourth
      // value is the weekday, 0 for Sunday.
      zone.start_ = {SwitchDate::Kind::MonthWeekDay, 3, 2, 0, 0, 7200};
      zone.end_ = {SwitchDate::Kind::MonthWeekDay, 11, 1, 0, 0, 7200};
      return true;
    }
    return Eat(',') && Date(zone.start_) && Eat(',') && Date(zone.end_) && AtEnd();
  }

 private:
  bool AtEnd() const { return pos_ >= text_.size(); }
  // The '\0' at the end matches no digit, letter or expected sign, so Eat and Number stop there
  // without a bounds check of their own.
  char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
  static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
  static bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

  bool Eat(char c) {
    if (Peek() != c) return false;
    ++pos_;
    return true;
  }

  // Three or more letters, or <three or more letters, digits and signs>.
  bool Name() {
    const bool quoted = Eat('<');
    const size_t begin = pos_;
    auto allowed = [quoted](char c) { return IsLetter(c) || (quoted && (IsDigit(c) || c == '+' || c == '-')); };
    while (!AtEnd() && allowed(Peek())) ++pos_;
    const bool longEnough = pos_ - begin >= 3;
    return quoted ? longEnough && Eat('>') : longEnough;
  }

  // One to `maxDigits` decimal digits, at most `max`.
  bool Number(size_t maxDigits, int max, int& out) {
    const size_t begin = pos_;
    // Callers ask for at most three digits, so value stays below 1000 and cannot overflow.
    int value = 0;
    while (pos_ - begin < maxDigits && IsDigit(Peek())) value = value * 10 + (text_[pos_++] - '0');
    out = value;
    return pos_ > begin && value <= max;
  }

  // [+-]hh[:mm[:ss]] in seconds, hh at most maxHours.
  bool Duration(int maxHours, int& seconds) {
    int sign = 1;
    if (Eat('-')) {
      sign = -1;
    } else {
      Eat('+');
    }
    int hours = 0, minutes = 0, secs = 0;
    if (!Number(3, maxHours, hours)) return false;
    if (Eat(':')) {
      if (!Number(2, 59, minutes)) return false;
      if (Eat(':') && !Number(2, 59, secs)) return false;
    }
    // The sign covers the whole duration, not just the hours: "-3:30" gives -(10800 + 1800) =
    // -12600.
    seconds = sign * (hours * 3600 + minutes * 60 + secs);
    return true;
  }

  bool Date(SwitchDate& date) {
    if (Eat('M')) {
      date.kind = SwitchDate::Kind::MonthWeekDay;
      if (!Number(2, 12, date.month) || date.month < 1 || !Eat('.') || !Number(1, 5, date.week) || date.week < 1 ||
          !Eat('.') || !Number(1, 6, date.weekday)) {
        return false;
      }
    } else if (Eat('J')) {
      date.kind = SwitchDate::Kind::JulianNoLeap;
      if (!Number(3, 365, date.dayOfYear) || date.dayOfYear < 1) return false;
    } else {
      date.kind = SwitchDate::Kind::ZeroBasedDay;
      if (!Number(3, 365, date.dayOfYear)) return false;
    }
    // Set before the optional "/time" is read, so a date without one switches at 02:00.
    date.timeSeconds = 7200;
    return !Eat('/') || Duration(167, date.timeSeconds);
  }

  std::string_view text_;
  size_t pos_ = 0;
};

PosixTimeZone::PosixTimeZone(std::string_view rule) {
  if (!Parser(rule).Parse(*this)) {
    log::Warn("Time zone rule cannot be read, using UTC:{}", rule);
    // A failed parse may already have written some fields. While hasDst_ is false the dst offset
    // and the dates are not read, so resetting these two is enough for UTC.
    hasDst_ = false;
    stdOffset_ = 0;
  }
}

int64_t PosixTimeZone::SwitchMillis(const SwitchDate& date, int year, int offsetBefore) {
  int64_t days = DaysFromCivil(year, 1, 1);
  switch (date.kind) {
    case SwitchDate::Kind::MonthWeekDay: {
      const int first = DayOfWeek(year, date.month, 1);
      // M10.5.0 in 2024: 1 October is a Tuesday (2), so day = 1 + 5 + 28 = 34, and the loop below
      // brings it back to 27, the last Sunday.
      int day = 1 + (date.weekday - first + 7) % 7 + (date.week - 1) * 7;
      while (day > DaysInMonth(year, date.month)) day -= 7;  // week 5 means the last one
      days = DaysFromCivil(year, date.month, day);
      break;
    }
    case SwitchDate::Kind::JulianNoLeap:
      // Day 60 means 1 March in every year, so in a leap year days from 60 on move one further,
      // past 29 February.
      days += date.dayOfYear - 1 + (IsLeapYear(year) && date.dayOfYear >= 60);
      break;
    case SwitchDate::Kind::ZeroBasedDay:
      days += date.dayOfYear;
      break;
  }
  // Local time minus the offset is UTC: a switch at 03:00 with offsetBefore 7200 falls at 01:00
  // UTC.
  return days * kMillisPerDay + (int64_t{date.timeSeconds} - offsetBefore) * 1000;
}

int PosixTimeZone::OffsetSecondsAt(int64_t utcMillis) const {
  if (!hasDst_) return stdOffset_;
  // Keeps the instant within the range the calendar functions are given bounds for, so extreme
  // inputs still get a year.
  const int64_t utc = std::clamp(utcMillis, kMinCivilMillis, kMaxCivilMillis);
  const int year = FromCivilMillis(utc + int64_t{stdOffset_} * 1000).year;
  // Each switch is read on the clock it ends: the start on standard time, the end on daylight
  // time.
  const int64_t start = SwitchMillis(start_, year, stdOffset_);
  const int64_t end = SwitchMillis(end_, year, dstOffset_);
  // Southern zones start daylight saving late in the year and end it early in the next.
  const bool inDst = start <= end ? (start <= utc && utc < end) : !(end <= utc && utc < start);
  return inDst ? dstOffset_ : stdOffset_;
}

}  // namespace engine
