/*
 * Compares and shifts local date-times, with the date arithmetic left to GameUtils and the engine.
 */
#include "game/core/DateUtil.h"

#include "game/core/GameUtils.h"

namespace drovelGame {

DateUtil& DateUtil::Instance() {
  static DateUtil instance;
  return instance;
}

// The time of day is ignored: 00:01 and 23:59 of one date match.
bool DateUtil::IsSameDay(const engine::DateTime& d1, const engine::DateTime& d2) const {
  return d1.year == d2.year && d1.month == d2.month && d1.day == d2.day;
}

engine::DateTime DateUtil::parseDateTimeByHour(int hour) const { return GameUtils::GetTargetTime(1, hour); }

engine::DateTime DateUtil::parseDateTimeByDay(const engine::DateTime& d, int day) const {
  return engine::AddDays(d, day);
}

}  // namespace drovelGame
