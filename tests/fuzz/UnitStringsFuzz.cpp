// Unit strings ("2.5K") read and written back, and the unit arithmetic the prices use.
#include "FuzzInput.h"
#include "game/core/GameUtils.h"

#include <cstring>

using drovelGame::GameUtils;

extern "C" int LLVMFuzzerInitialize(int*, char***) { return QuietLog(); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = FuzzText(data, size);
  const float value = GameUtils::UnitToFloat(text);
  const std::string written = GameUtils::FloatToUnit(value);
  GameUtils::UnitToFloat(written);
  // Any float, NaN and infinities included, through every writer.
  float raw = 0;
  std::memcpy(&raw, data, std::min(size, sizeof raw));
  GameUtils::FloatToUnit(raw);
  GameUtils::FormatGeneral(raw);
  GameUtils::FormatFixed(raw, size % 100);
  GameUtils::HitCountParse(raw);
  GameUtils::CoinParse(static_cast<int>(size > 4 ? data[4] << 24 | data[size - 1] : size));
  drovelGame::Unit a{value, static_cast<int>(size % 40) - 5, "K"};
  drovelGame::Unit b{raw, static_cast<int>(size % 7) * 3, "M"};
  GameUtils::Compare(a, b);
  GameUtils::UnitSub(a, b).ToString();
  return 0;
}
