#include "game/core/GameUtils.h"

#include <gtest/gtest.h>

#include <limits>

using drovelGame::GameUtils;

namespace {

struct Case {
  float value;
  const char* text;
};

TEST(FormatGeneral, WritesSevenSignificantDigits) {
  const Case cases[] = {
      {0.0f, "0"},
      {-0.0f, "0"},
      {1234.0f, "1234"},
      {-1234.0f, "-1234"},
      {1000.0f, "1000"},
      {0.1f, "0.1"},
      {-1.5f, "-1.5"},
      {1.23456789f, "1.234568"},
      {100.0f / 3.0f, "33.33333"},
      {2.0f / 3.0f, "0.6666667"},
      {9999999.0f, "9999999"},
      // halves away from zero, on the float's exact value
      {1234567.5f, "1234568"},
      {1234568.5f, "1234569"},
      // exponent form from 10^7 up and below 10^-4
      {1e7f, "1E+07"},
      {15e6f, "1.5E+07"},
      {9999999.5f, "1E+07"},  // rounding carries into the next power
      {123456789.0f, "1.234568E+08"},
      {std::numeric_limits<float>::max(), "3.402823E+38"},
      {0.0001f, "0.0001"},
      {0.00012345678f, "0.0001234568"},
      {0.00001f, "1E-05"},
      {std::numeric_limits<float>::denorm_min(), "1.401298E-45"},
      {std::numeric_limits<float>::infinity(), "Infinity"},
      {-std::numeric_limits<float>::infinity(), "-Infinity"},
      {std::numeric_limits<float>::quiet_NaN(), "NaN"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GameUtils::FormatGeneral(c.value), c.text) << c.text;
  }
}

TEST(FormatFixed, RoundsTheSevenDigitsToTheDecimals) {
  const Case oneDecimal[] = {
      {0.0f, "0.0"},
      {1.2f, "1.2"},
      {0.25f, "0.3"},
      {2.5f, "2.5"},
      {9.95f, "10.0"},
      // 1.05f is 1.04999995: its seven digits 1.050000 are rounded, not the exact value
      {1.05f, "1.1"},
      {0.05f, "0.1"},
      {-0.04f, "0.0"},  // no sign once rounded to zero
      {-1.25f, "-1.3"},
      {123456789.0f, "123456800.0"},
  };
  for (const Case& c : oneDecimal) {
    EXPECT_EQ(GameUtils::FormatFixed(c.value, 1), c.text) << c.text;
  }
  EXPECT_EQ(GameUtils::FormatFixed(0.5f, 0), "1");
  EXPECT_EQ(GameUtils::FormatFixed(0.4f, 0), "0");
  EXPECT_EQ(GameUtils::FormatFixed(1.5f, 3), "1.500");
  EXPECT_EQ(GameUtils::FormatFixed(0.000123f, 5), "0.00012");
}

}  // namespace
