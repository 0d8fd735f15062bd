/*
 * Turns event values into text or whole numbers; it holds no state, so calls need no order.
 */
#include "game/services/AnalyticsText.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

namespace drovelGame {

std::string AnalyticsText::Of(bool value) { return value ? "True" : "False"; }
std::string AnalyticsText::Of(int value) { return std::to_string(value); }
std::string AnalyticsText::Of(int64_t value) { return std::to_string(value); }
std::string AnalyticsText::Of(float value) { return fmt::format("{}", value); }
std::string AnalyticsText::Of(double value) { return fmt::format("{}", value); }

std::string AnalyticsText::Digit(bool value) { return value ? "1" : "0"; }

std::string AnalyticsText::Progress(float process) {
  // The two ends have fixed text whatever the formatter makes of a whole float; 0.5f goes on to Of
  // and gives "0.5".
  if (process == 1.0f) return "1.0";
  if (process == 0.0f) return "0.0";
  return Of(process);
}

int64_t AnalyticsText::Truncate(double value) {
  // NaN compares false with both bounds below and would reach the cast, which is undefined for it.
  if (std::isnan(value)) return 0;
  // 2^63 is exact as a double; anything at or past it would overflow the cast.
  constexpr double kLimit = 9223372036854775808.0;
  if (value >= kLimit) return std::numeric_limits<int64_t>::max();
  // Strict, because -2^63 itself fits; -2.7 passes both bounds and becomes -2.
  if (value < -kLimit) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(value);
}

}  // namespace drovelGame
