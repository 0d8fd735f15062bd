#pragma once

#include "engine/util/TimeZone.h"

#include <string>
#include <string_view>

namespace engine {

// A zone given by a POSIX TZ rule such as "CET-1CEST,M3.5.0,M10.5.0/3", so that a daylight-saving
// day can be reproduced without touching the process environment.
//
// Grammar: std offset [dst [offset] [,start[/time],end[/time]]]. Names are three or more letters or
// <quoted> ("<-03>3"); offsets are [+-]hh[:mm[:ss]] west of UTC, as POSIX has them; the dst offset
// defaults to one hour ahead of std. Dates are Mm.w.d (week 5 = the last), Jn (1..365, 29 February
// never counted) or n (0..365, counted); times are [+-]hh[:mm[:ss]] up to 167 hours, default 02:00,
// read on the clock in force before the switch. Without dates the US rules M3.2.0,M11.1.0 apply.
// A rule that does not parse is logged and the zone is UTC.
class PosixTimeZone : public TimeZone {
 public:
  explicit PosixTimeZone(std::string_view rule);

  int OffsetSecondsAt(int64_t utcMillis) const override;

 private:
  class Parser;

  struct SwitchDate {
    enum class Kind { MonthWeekDay, JulianNoLeap, ZeroBasedDay };
    Kind kind = Kind::MonthWeekDay;
    int month = 0;  // Mm.w.d
    int week = 0;
    int weekday = 0;
    int dayOfYear = 0;  // Jn and n
    int timeSeconds = 7200;
  };

  // UTC milliseconds of the switch in `year`, whose time of day is read with `offsetBefore`.
  static int64_t SwitchMillis(const SwitchDate& date, int year, int offsetBefore);

  bool hasDst_ = false;
  int stdOffset_ = 0;  // local minus UTC, seconds
  int dstOffset_ = 0;
  SwitchDate start_;
  SwitchDate end_;
};

}  // namespace engine
