#pragma once

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Owner.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/DateTime.h"
#include "game/core/Unit.h"

#include <fmt/ranges.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace drovelGame {

// Static helpers shared by every subsystem: unit strings (a number followed by a power-of-1000
// suffix: "" K M B T P E Z Y S, up to 10^27) for coins, costs and hit points, number texts, and
// time texts and arithmetic around the 05:00 start of the game day, and small widget and tween
// helpers. Times are read from GameClock; tweens run in the current world.
class GameUtils {
 public:
  // The game day starts at this local hour.
  static constexpr int kDayStartHour = 5;

  // Unit strings. "2.5K" reads 2500; an empty or unreadable text reads 0 (logged).
  static float UnitToFloat(std::string_view text);
  // 1234 writes "1.2K": the amount rounded down to one decimal of its largest suffix. Negative
  // amounts are written as their size with a "-"; infinities and NaN write "0" (logged).
  static std::string FloatToUnit(float value);
  // Orders by suffix first, then by mantissa: 5K is below 4M.
  static int Compare(const Unit& a, const Unit& b);
  // |a - b| with the sign of a - b, stepped down one suffix when below 1 of big's suffix.
  static Unit UnitSub(const Unit& a, const Unit& b);
  // Short coin text with one decimal: 1500 is "1.5K", 2500000 is "2.5M".
  static std::string CoinParse(int v);
  // Hits still needed: the value rounded up, held within the int range (NaN is 0).
  static int HitCountParse(float value);

  // A float as the game's texts show it: 7 significant digits, halves away from zero, no trailing
  // zeros, exponent form "1.5E+07" from 10^7 up and below 10^-4.
  static std::string FormatGeneral(float value);
  // A float with exactly `decimals` decimals (0..99), from its 7 significant digits.
  static std::string FormatFixed(float value, int decimals);

  // Milliseconds since 1970-01-01 00:00 UTC of a local date-time.
  static int64_t GetTimestamp(const engine::DateTime& time);
  // Seconds of real time until the next local 05:00 (today's before 05:00, else tomorrow's).
  static double GetNextDayTime();
  // The local date `day` days from today at `hour`:00:00.
  static engine::DateTime GetTargetTime(int day, int hour);
  // Ticks (100 ns since 0001-01-01) of the local date `day` days from today at the current time.
  static int64_t GetTargetTimeTick(int day);
  // Time left until the time stamp (milliseconds since 1970 UTC); negative once it has passed.
  static std::chrono::milliseconds GetTimeSpan(int64_t unixDate);
  // The time left until the time stamp as "2d 5h" (whole days, then hours); "0d 0h" once passed.
  static std::string GetTimeUnixDate(int64_t unixDate);
  // "MM:SS" and "HH:MM:SS", at least two digits each; negative counts show as zero.
  static std::string ParseSecondToMMSS(int s);
  static std::string ParseSecondToHHMMSS(int s);
  // Seconds and hundredths, "SS:hh".
  static std::string ParseMillisecond(int ms);

  // Local position zero, no rotation, local scale one.
  static void SetTranOrigin(engine::Transform& tran);
  // Covers the parent's rectangle exactly.
  static void SetUIStretch(engine::RectTransform& tran);
  static void InitTranLocal(engine::Transform& tran);
  // Jumps the anchored position by (x, y), then eases it back (OutBack) in `time` after `delay`.
  static engine::Tween SetDOAnchorPosIn(engine::RectTransform& tran, float x, float y, float time, float delay);
  // Eases the anchored position to (x, y) (OutBack) in `time` after `delay`.
  static engine::Tween SetDOAnchorPosOut(engine::RectTransform& tran, float x, float y, float time, float delay);
  // Drives `setter` from `oldValue` to `newValue` over `duration` (rolling counters). It lives with
  // `owner`, typically the widget the setter writes, so that it dies with it.
  static engine::Sequence RollNumber(float oldValue, float newValue, float duration, std::function<void(float)> setter,
                                     engine::Owner owner);
  // The one greyscale material of greyed-out widgets, shared by all of them.
  static const engine::MaterialPtr& GetGrayMaterial();

  // 0 gives 1, 1 gives -1.
  static int GetDir(int i);
  static float GetDir(float i);

  template <typename Container>
  static bool IsArryNullOrEmpty(const Container* array) {
    return array == nullptr || array->empty();
  }
  template <typename Range>
  static void DebugLogArr(const Range& array, std::string_view separator) {
    engine::log::Info("{}", fmt::join(array, separator));
  }
};

}  // namespace drovelGame
