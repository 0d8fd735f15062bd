#include "engine/core/Log.h"
#include "game/core/GameUtils.h"
#include "game/core/Unit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using drovelGame::GameUtils;
using drovelGame::Unit;

namespace {

struct WriteCase {
  float value;
  const char* text;
};

// The suffix comes from the amount's digit count (or its exponent from 10^7 up); the mantissa is
// written whole, or rounded down to one decimal.
constexpr WriteCase kWrites[] = {
    {0.0f, "0"},          {0.5f, "0"},
    {1.5f, "1"},  // the amount is rounded down before it is written
    {999.0f, "999"},      {999.99994f, "999"},
    {1000.0f, "1K"},      {1050.0f, "1.0K"},  // 1.05 is not whole, so one decimal, rounded down
    {1234.0f, "1.2K"},    {999999.9f, "999.9K"},
    {1e6f, "1M"},         {1999999.0f, "1.9M"},
    {9999999.0f, "9.9M"}, {1e7f, "10M"},  // written "1E+07": the power is read from the exponent
    {15e6f, "15M"},       {123456789.0f, "123.4M"},
    {1e9f, "1B"},         {1e27f, "1S"},
    {2.5e28f, "25S"},     {9.99e29f, "999S"},
};

TEST(FloatToUnit, WritesAmountsWithTheirLargestSuffix) {
  for (const WriteCase& c : kWrites) {
    EXPECT_EQ(GameUtils::FloatToUnit(c.value), c.text) << c.value;
  }
}

TEST(FloatToUnit, WritesNegativeAmountsAsTheirSizeWithASign) {
  EXPECT_EQ(GameUtils::FloatToUnit(-1234.0f), "-1.2K");
  EXPECT_EQ(GameUtils::FloatToUnit(-999.0f), "-999");
  EXPECT_EQ(GameUtils::FloatToUnit(-15e6f), "-15M");
  EXPECT_EQ(GameUtils::FloatToUnit(-0.5f), "0");
}

TEST(FloatToUnit, WritesTinyAmountsInExponentFormAsZero) {
  EXPECT_EQ(GameUtils::FloatToUnit(1e-5f), "0");
  EXPECT_EQ(GameUtils::FloatToUnit(std::numeric_limits<float>::denorm_min()), "0");
}

TEST(FloatToUnit, KeepsTheLargestSuffixBeyondTheTableAndLogs) {
  engine::log::Capture log;
  EXPECT_EQ(GameUtils::FloatToUnit(1e30f), "1000S");
  EXPECT_EQ(GameUtils::UnitToFloat(GameUtils::FloatToUnit(3e32f)), 3e32f);
  EXPECT_EQ(log.Count("FloatToUnit value beyond the unit table:"), 2);
}

TEST(FloatToUnit, WritesZeroForValuesThatAreNotNumbers) {
  engine::log::Capture log;
  EXPECT_EQ(GameUtils::FloatToUnit(std::numeric_limits<float>::quiet_NaN()), "0");
  EXPECT_EQ(GameUtils::FloatToUnit(std::numeric_limits<float>::infinity()), "0");
  EXPECT_EQ(log.Count("FloatToUnit of a value that is not a number:"), 2);
}

struct ReadCase {
  const char* text;
  float value;
};

constexpr ReadCase kReads[] = {
    {"0", 0.0f},
    {"7", 7.0f},
    {"2.5K", 2500.0f},
    {"1.9M", 1.9f * 1e6f},
    {"15M", 15e6f},
    {"-2.5K", -2500.0f},
    {"2E", 2.0f * 1e18f},  // "E" is the suffix of 10^18, not an exponent
    {"1.5E+07", 1.5e7f},   // an exponent form without suffix is one number
    {"10Y", 10.0f * 1e24f},
    {"3S", 3.0f * 1e27f},
    {" 2.5K", 2500.0f},
    {"+7", 7.0f},
};

// Stored strings and table cells are read as the float product of mantissa and factor.
TEST(UnitToFloat, ReadsTheMantissaTimesTheSuffixFactor) {
  for (const ReadCase& c : kReads) {
    EXPECT_EQ(GameUtils::UnitToFloat(c.text), c.value) << c.text;
  }
  EXPECT_FLOAT_EQ(GameUtils::UnitToFloat("10Y"), 1e25f);
}

TEST(UnitToFloat, ReadsZeroForTextsThatAreNotUnitStrings) {
  engine::log::Capture log;
  for (const char* text : {"", "K", "abc", "1.2.3K", "2.5k", "2.5K ", "nan", "1e50", "1e12S"}) {
    EXPECT_EQ(GameUtils::UnitToFloat(text), 0.0f) << text;
  }
  EXPECT_EQ(log.Count("UnitToFloat can't read the unit string:"), 9);
}

TEST(UnitToFloat, ReadsBackWhatFloatToUnitWrote) {
  for (const char* text : {"999", "1K", "1.2K", "9.9M", "123.4M", "25S"}) {
    EXPECT_EQ(GameUtils::FloatToUnit(GameUtils::UnitToFloat(text)), text);
  }
}

TEST(Unit, ToStringIsTheMantissaFollowedByTheSuffix) {
  EXPECT_EQ((Unit{2.5f, 3, "K"}.ToString()), "2.5K");
  EXPECT_EQ((Unit{800.0f, 3, "K"}.ToString()), "800K");
  EXPECT_EQ(Unit{}.ToString(), "0");
}

TEST(Compare, OrdersBySuffixBeforeMantissa) {
  struct Case {
    Unit a, b;
    int result;
  };
  const Case cases[] = {
      {{5.0f, 3, "K"}, {4.0f, 6, "M"}, -1}, {{4.0f, 6, "M"}, {5.0f, 3, "K"}, 1}, {{5.0f, 3, "K"}, {4.0f, 3, "K"}, 1},
      {{4.0f, 3, "K"}, {5.0f, 3, "K"}, -1}, {{5.0f, 3, "K"}, {5.0f, 3, "K"}, 0}, {{0.0f, 0, ""}, {0.0f, 0, ""}, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GameUtils::Compare(c.a, c.b), c.result) << c.a.ToString() << " vs " << c.b.ToString();
  }
}

TEST(UnitSub, SubtractsWithTheSignOfTheDifference) {
  struct Case {
    Unit a, b;
    float value;
    int number;
    const char* name;
  };
  const Case cases[] = {
      {{5.0f, 3, "K"}, {5.0f, 3, "K"}, 0.0f, 0, ""},
      {{5.0f, 3, "K"}, {2.0f, 3, "K"}, 3.0f, 3, "K"},
      {{2.0f, 3, "K"}, {5.0f, 3, "K"}, -3.0f, 3, "K"},
      {{2.0f, 6, "M"}, {500.0f, 3, "K"}, 1.5f, 6, "M"},
      // below 1 of the larger suffix: one suffix down
      {{1.0f, 6, "M"}, {500.0f, 3, "K"}, 500.0f, 3, "K"},
      {{500.0f, 3, "K"}, {1.0f, 6, "M"}, -500.0f, 3, "K"},
      {{1.5f, 6, "M"}, {700.0f, 3, "K"}, 800.0f, 3, "K"},
      // what lies below a whole unit of the amount is rounded away, halves up
      {{3.0004f, 3, "K"}, {1.0f, 3, "K"}, 2.0f, 3, "K"},
      {{7.0f, 0, ""}, {2.5f, 0, ""}, 5.0f, 0, ""},
      // below 1 of the plain number: there is no smaller suffix to step down to
      {{5.0f, 0, ""}, {4.8f, 0, ""}, 0.0f, 0, ""},
      {{4.8f, 0, ""}, {5.0f, 0, ""}, 0.0f, 0, ""},
  };
  for (const Case& c : cases) {
    const Unit result = GameUtils::UnitSub(c.a, c.b);
    SCOPED_TRACE(c.a.ToString() + " - " + c.b.ToString());
    EXPECT_FLOAT_EQ(result.Value, c.value);
    EXPECT_EQ(result.Number, c.number);
    EXPECT_EQ(result.Name, c.name);
  }
}

TEST(CoinParse, WritesOneDecimalOfTheSuffixAboveIt) {
  struct Case {
    int coins;
    const char* text;
  };
  const Case cases[] = {
      {-5, "-5"},
      {0, "0"},
      {1000, "1000"},
      {1001, "1.0K"},
      {1250, "1.3K"},  // rounded, halves up
      {1500, "1.5K"},
      {999999, "1000.0K"},
      {1000000, "1000.0K"},
      {1000001, "1.0M"},
      {2500000, "2.5M"},
      {15000000, "15.0M"},
      {1000000000, "1000.0M"},
      {2147483647, "2.1B"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GameUtils::CoinParse(c.coins), c.text) << c.coins;
  }
}

TEST(HitCountParse, RoundsUpWithinTheIntRange) {
  EXPECT_EQ(GameUtils::HitCountParse(3.0f), 3);
  EXPECT_EQ(GameUtils::HitCountParse(3.01f), 4);
  EXPECT_EQ(GameUtils::HitCountParse(-3.5f), -3);
  EXPECT_EQ(GameUtils::HitCountParse(1e20f), std::numeric_limits<int>::max());
  EXPECT_EQ(GameUtils::HitCountParse(-1e20f), std::numeric_limits<int>::min());
  EXPECT_EQ(GameUtils::HitCountParse(std::nanf("")), 0);
}

}  // namespace
