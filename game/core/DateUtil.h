#pragma once

#include "engine/util/DateTime.h"

namespace drovelGame {

// Date helpers on local date-times; "today" is read from GameClock.
class DateUtil {
 public:
  static DateUtil& Instance();

  bool IsSameDay(const engine::DateTime& d1, const engine::DateTime& d2) const;
  // Tomorrow at `hour`:00 (today's midnight plus `hour` hours, plus one day).
  engine::DateTime parseDateTimeByHour(int hour) const;
  engine::DateTime parseDateTimeByDay(const engine::DateTime& d, int day) const;

 private:
  DateUtil() = default;
};

}  // namespace drovelGame
