#include "game/core/GameUtils.h"

#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "game/core/GameClock.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace drovelGame {
namespace {

struct UnitSuffix {
  char name;
  int power;
};

// Stored unit strings are read with this table, so its letters and powers never change.
constexpr std::array<UnitSuffix, 9> kUnitSuffixes{
    {{'K', 3}, {'M', 6}, {'B', 9}, {'T', 12}, {'P', 15}, {'E', 18}, {'Z', 21}, {'Y', 24}, {'S', 27}}};
constexpr int kLargestPower = 27;

std::optional<int> PowerOf(char suffix) {
  for (const UnitSuffix& unit : kUnitSuffixes) {
    if (unit.name == suffix) return unit.power;
  }
  return std::nullopt;
}

std::string NameOf(int power) {
  if (power == 0) return "";
  for (const UnitSuffix& unit : kUnitSuffixes) {
    if (unit.power == power) return std::string(1, unit.name);
  }
  engine::log::Warn("Unit power has no suffix:{}", power);
  return "";
}

// The tweens of the world the game runs in; null (logged) when there is none.
engine::TweenManager* Tweens() {
  engine::World* world = engine::World::Current();
  if (!world) engine::log::Warn("No world to run the tween in");
  return world ? &world->tweens() : nullptr;
}

// Powers of ten as single-precision factors: the amounts are floats and their texts depend on
// the rounding of these factors.
float Pow10f(int power) { return static_cast<float>(std::pow(10.0, power)); }

// Reads a whole text as a float: surrounding spaces and a leading "+" allowed, exponent form
// accepted, anything else (or a value beyond float) refused.
std::optional<float> ParseFloat(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
  if (text.front() == '+') text.remove_prefix(1);
  float value = 0.0f;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

// A float's decimal digits, the way the number texts round them.
struct Digits {
  bool negative = false;
  std::string digits;  // significant digits without trailing zeros; empty for zero
  int scale = 0;       // digits before the decimal point: the decimal exponent + 1
};

constexpr int kFloatDigits = 7;

// Keeps `count` digits, rounding halves away from zero on the digits themselves.
void RoundDigits(Digits& number, int count) {
  if (count < 0) {
    number.digits.clear();
  } else if (static_cast<int>(number.digits.size()) > count) {
    const bool up = number.digits[count] >= '5';
    number.digits.resize(count);
    if (up) {
      int i = count - 1;
      while (i >= 0 && number.digits[i] == '9') number.digits[i--] = '0';
      if (i >= 0) {
        ++number.digits[i];
      } else {
        number.digits.insert(0, 1, '1');
        ++number.scale;
      }
    }
  }
  const auto last = number.digits.find_last_not_of('0');
  number.digits.resize(last == std::string::npos ? 0 : last + 1);
  if (number.digits.empty()) {
    number.scale = 0;
    number.negative = false;
  }
}

// The exact binary value rounded once to 7 significant digits; finite values only.
Digits ToDigits(float value) {
  // 120 decimals hold every float's exact expansion, so the only rounding is the one below.
  char buffer[160];
  const auto end =
      std::to_chars(buffer, buffer + sizeof buffer, std::fabs(double{value}), std::chars_format::scientific, 120).ptr;
  const std::string_view text(buffer, end - buffer);  // "d.ddd...e+XX"
  const auto exponent = text.find('e');
  Digits number;
  number.negative = std::signbit(value);
  number.digits = std::string(1, text[0]) + std::string(text.substr(2, exponent - 2));
  const char* exponentText = buffer + exponent + 1;
  if (*exponentText == '+') ++exponentText;
  std::from_chars(exponentText, end, number.scale);
  ++number.scale;
  RoundDigits(number, kFloatDigits);
  return number;
}

std::optional<std::string> NonFiniteText(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  return std::nullopt;
}

// The significant digit at an index, '0' beyond either end.
char DigitAt(const Digits& number, int index) {
  return index >= 0 && index < static_cast<int>(number.digits.size()) ? number.digits[index] : '0';
}

int64_t SaturatedSub(int64_t a, int64_t b) {
  int64_t result = 0;
  if (__builtin_sub_overflow(a, b, &result)) return b < 0 ? INT64_MAX : INT64_MIN;
  return result;
}

}  // namespace

float GameUtils::UnitToFloat(std::string_view text) {
  std::string_view number = text;
  int power = 0;
  if (!text.empty()) {
    if (const auto suffixPower = PowerOf(text.back())) {
      power = *suffixPower;
      number.remove_suffix(1);
    }
  }
  const auto parsed = ParseFloat(number);
  const float value = parsed ? *parsed * Pow10f(power) : 0.0f;
  if (!parsed || !std::isfinite(value)) {
    engine::log::Warn("UnitToFloat can't read the unit string:{}", text);
    return 0.0f;
  }
  return value;
}

std::string GameUtils::FloatToUnit(float value) {
  if (!std::isfinite(value)) {
    engine::log::Warn("FloatToUnit of a value that is not a number:{}", value);
    return "0";
  }
  if (value < 0) {
    const std::string size = FloatToUnit(-value);
    return size == "0" ? size : "-" + size;
  }
  // The power of ten comes from the amount's own text: its exponent from 10^7 up, else the count
  // of its whole digits. Amounts below 10^-4 are written in exponent form too, and are read as
  // their whole part, 0, like every other amount below 1.
  const std::string text = FormatGeneral(value);
  int power = 0;
  if (const auto e = text.find('E'); e != std::string::npos && text[e + 1] == '+') {
    power = std::atoi(text.c_str() + text.size() - 2);
  } else {
    value = std::floor(value);
    power = static_cast<int>(FormatGeneral(value).size()) - 1;
  }
  int suffixPower = power - power % 3;
  if (suffixPower > kLargestPower) {
    engine::log::Warn("FloatToUnit value beyond the unit table:{}", text);
    suffixPower = kLargestPower;
  }
  const float q = value / Pow10f(suffixPower);
  const std::string number = std::floor(q) == q ? FormatGeneral(q) : FormatFixed(std::floor(q * 10.0f) / 10.0f, 1);
  return number + NameOf(suffixPower);
}

int GameUtils::Compare(const Unit& a, const Unit& b) {
  if (a.Number != b.Number) return a.Number > b.Number ? 1 : -1;
  if (a.Value > b.Value) return 1;
  if (a.Value < b.Value) return -1;
  return 0;
}

Unit GameUtils::UnitSub(const Unit& a, const Unit& b) {
  const int order = Compare(a, b);
  if (order == 0) return Unit{};
  const Unit& big = order > 0 ? a : b;
  const Unit& small = order > 0 ? b : a;
  const float sign = order > 0 ? 1.0f : -1.0f;
  const float difference = big.Value - small.Value * Pow10f(small.Number - big.Number);
  const float scale = Pow10f(big.Number);
  // Drops what lies below a whole unit of the amount.
  const float result = std::round(difference * scale) / scale;
  Unit unit;
  // There is no suffix below the plain number, so a difference below 1 stays a fraction there.
  if (result < 1.0f && big.Number >= 3) {
    unit.Value = sign * result * 1000.0f;
    unit.Number = big.Number - 3;
  } else {
    unit.Value = sign * result;
    unit.Number = big.Number;
  }
  unit.Name = NameOf(unit.Number);
  return unit;
}

std::string GameUtils::CoinParse(int v) {
  const float coins = static_cast<float>(v);
  if (v > 1'000'000'000) return FormatFixed(coins / 1e9f, 1) + "B";
  if (v > 1'000'000) return FormatFixed(coins / 1e6f, 1) + "M";
  if (v > 1'000) return FormatFixed(coins / 1e3f, 1) + "K";
  return std::to_string(v);
}

int GameUtils::HitCountParse(float value) {
  const float up = std::ceil(value);
  if (std::isnan(up)) return 0;
  if (up >= 2147483648.0f) return INT_MAX;
  if (up < -2147483648.0f) return INT_MIN;
  return static_cast<int>(up);
}

std::string GameUtils::FormatGeneral(float value) {
  if (auto text = NonFiniteText(value)) return *text;
  // Whole numbers within seven digits (hit counts, coins) are their own digits: written at once,
  // they skip the exact expansion below, which would come to the same text.
  if (std::abs(value) < 1e7f && std::floor(value) == value) {
    return value == 0 ? "0" : std::to_string(static_cast<int32_t>(value));
  }
  const Digits number = ToDigits(value);
  if (number.digits.empty()) return "0";
  const int count = static_cast<int>(number.digits.size());
  const int exponent = number.scale - 1;
  std::string text = number.negative ? "-" : "";
  if (exponent >= -4 && exponent < kFloatDigits) {
    if (number.scale <= 0) {
      text += "0." + std::string(-number.scale, '0') + number.digits;
    } else {
      for (int i = 0; i < number.scale; ++i) text += DigitAt(number, i);
      if (count > number.scale) text += "." + number.digits.substr(number.scale);
    }
    return text;
  }
  text += number.digits[0];
  if (count > 1) text += "." + number.digits.substr(1);
  return text + fmt::format("E{}{:02}", exponent < 0 ? '-' : '+', std::abs(exponent));
}

std::string GameUtils::FormatFixed(float value, int decimals) {
  if (auto text = NonFiniteText(value)) return *text;
  decimals = std::clamp(decimals, 0, 99);
  Digits number = ToDigits(value);
  RoundDigits(number, number.scale + decimals);
  std::string text = number.negative ? "-" : "";
  if (number.scale <= 0) text += '0';
  for (int i = 0; i < number.scale; ++i) text += DigitAt(number, i);
  if (decimals > 0) {
    text += '.';
    for (int i = 0; i < decimals; ++i) text += DigitAt(number, number.scale + i);
  }
  return text;
}

int64_t GameUtils::GetTimestamp(const engine::DateTime& time) { return GameClock::Get().ToUtcMillis(time); }

double GameUtils::GetNextDayTime() {
  const engine::Clock& clock = GameClock::Get();
  const int64_t now = clock.UtcMillis();
  const engine::DateTime local = clock.ToLocal(now);
  engine::DateTime target = engine::DateTime::Of(local.year, local.month, local.day, kDayStartHour);
  if (local.hour >= kDayStartHour) target = engine::AddDays(target, 1);
  // Counted in real time, so that a countdown ends at 05:00 on a day the clocks change.
  return static_cast<double>(clock.ToUtcMillis(target) - now) / 1000.0;
}

engine::DateTime GameUtils::GetTargetTime(int day, int hour) {
  const engine::DateTime today = GameClock::Get().LocalDateTime();
  return engine::AddDays(engine::DateTime::Of(today.year, today.month, today.day, hour), day);
}

int64_t GameUtils::GetTargetTimeTick(int day) {
  return engine::ToTicks(engine::AddDays(GameClock::Get().LocalDateTime(), day));
}

std::chrono::milliseconds GameUtils::GetTimeSpan(int64_t unixDate) {
  return std::chrono::milliseconds(SaturatedSub(unixDate, GameClock::Get().UtcMillis()));
}

std::string GameUtils::GetTimeUnixDate(int64_t unixDate) {
  const int64_t left = std::max<int64_t>(GetTimeSpan(unixDate).count(), 0);
  return fmt::format("{}d {}h", left / engine::kMillisPerDay, left % engine::kMillisPerDay / 3'600'000);
}

std::string GameUtils::ParseSecondToMMSS(int s) {
  s = std::max(s, 0);
  return fmt::format("{:02}:{:02}", s / 60, s % 60);
}

std::string GameUtils::ParseSecondToHHMMSS(int s) {
  s = std::max(s, 0);
  return fmt::format("{:02}:{:02}:{:02}", s / 3600, s % 3600 / 60, s % 60);
}

std::string GameUtils::ParseMillisecond(int ms) {
  ms = std::max(ms, 0);
  return fmt::format("{:02}:{:02}", ms / 1000, ms % 1000 / 10);
}

int GameUtils::GetDir(int i) {
  // Wraps instead of overflowing for the few ints where 1 - 2i does not fit.
  return static_cast<int>(1u - 2u * static_cast<unsigned>(i));
}

float GameUtils::GetDir(float i) { return 1.0f - 2.0f * i; }

void GameUtils::SetTranOrigin(engine::Transform& tran) { tran.ResetLocal(); }

void GameUtils::SetUIStretch(engine::RectTransform& tran) { tran.StretchOverParent(); }

void GameUtils::InitTranLocal(engine::Transform& tran) { tran.SetLocalPosition({}); }

engine::Tween GameUtils::SetDOAnchorPosIn(engine::RectTransform& tran, float x, float y, float time, float delay) {
  engine::TweenManager* tweens = Tweens();
  if (!tweens) return {};
  const engine::Vec2 home = tran.anchoredPosition();
  tran.SetAnchoredPosition({home.x + x, home.y + y});
  return tweens->AnchorPos(tran, home, time).SetDelay(delay).SetEase(engine::Ease::OutBack).SetAutoKill(true);
}

engine::Tween GameUtils::SetDOAnchorPosOut(engine::RectTransform& tran, float x, float y, float time, float delay) {
  engine::TweenManager* tweens = Tweens();
  if (!tweens) return {};
  return tweens->AnchorPos(tran, {x, y}, time).SetDelay(delay).SetEase(engine::Ease::OutBack).SetAutoKill(true);
}

engine::Sequence GameUtils::RollNumber(float oldValue, float newValue, float duration,
                                       std::function<void(float)> setter, engine::Owner owner) {
  engine::TweenManager* tweens = Tweens();
  if (!tweens) return {};
  return tweens->CreateSequence(owner).Append(tweens->Value(oldValue, newValue, duration, std::move(setter), owner));
}

const engine::MaterialPtr& GameUtils::GetGrayMaterial() { return engine::Material::Greyscale(); }

}  // namespace drovelGame
