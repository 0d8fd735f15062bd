/*
 * Tests how upgrade levels turn into displayed texts, prices and offline income. The getters of
 * GameGlobalData pick a row from the GameJson tables by level or weapon id, and others scale the
 * values of a row by the factors in WeaponParamRateStruct and CoinCostRateStruct. Tables and
 * globals are shared state that the tests overwrite, so the suite loads the committed tables once,
 * keeps a copy and puts it back before each case. Numbers expected from committed rows have to
 * follow when those tables are edited.
 */
#include "engine/core/Log.h"
#include "engine/util/ManualClock.h"
#include "game/core/GameClock.h"
#include "game/core/GameGlobalData.h"
#include "game/core/config/GameJson.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <memory>
#include <string>

namespace drovelGame {
namespace {

using GD = GameGlobalData;

// In milliseconds. Offline tests set their record relative to it, so the real time never enters.
constexpr int64_t kNow = 1'780'000'000'000;

// The committed tables, loaded once for the suite and put back before each case, with the store
// at its defaults and a clock that stands still.
class UpgradeValues : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    GameJson::Instance().Reset();
    const ConfigLoadResult result = GameJson::Instance().Load();
    ASSERT_TRUE(result) << result.error;
    loaded_ = std::make_unique<GameJson>(GameJson::Instance());
  }
  static void TearDownTestSuite() {
    loaded_.reset();
    GameJson::Instance().Reset();
  }

  UpgradeValues() {
    // Assigns a full copy, which undoes any row or factor that the previous case changed.
    GameJson::Instance() = *loaded_;
    GD::ResetToDefaults();
    auto manual = std::make_unique<engine::ManualClock>(kNow);
    clock = manual.get();
    GameClock::Set(std::move(manual));
  }
  ~UpgradeValues() override {
    GD::ResetToDefaults();
    GameClock::Set(nullptr);
  }

  GameJson& tables = GameJson::Instance();
  engine::ManualClock* clock = nullptr;

 private:
  static std::unique_ptr<GameJson> loaded_;
};
std::unique_ptr<GameJson> UpgradeValues::loaded_;

// ---- Rows ----

TEST_F(UpgradeValues, MainGunLevelsPastTheTableEndAreLoweredToTheLastRow) {
  const int speedRows = tables.FireSpeedJson.Count();
  GD::FireSpeedLevel = speedRows + 3;
  const FireSpeedStruct speed = GD::GetFireSpeedData();
  EXPECT_EQ(speed.Count, 130);
  EXPECT_EQ(speed.Cost, "19.14K");
  // Reading has a side effect: the getter corrects the stored level itself to the last valid
  // index.
  EXPECT_EQ(GD::FireSpeedLevel, speedRows - 1);

  const int powerRows = tables.FirePowerJson.Count();
  GD::FirePowerLevel = powerRows;
  EXPECT_EQ(GD::GetFirePowerData().Power, "28.53M");
  EXPECT_EQ(GD::FirePowerLevel, powerRows - 1);
}

TEST_F(UpgradeValues, LevelsWithinTheTableReadTheirOwnRowAndStay) {
  GD::FireSpeedLevel = 1;
  GD::FirePowerLevel = 1;
  EXPECT_EQ(GD::GetFireSpeedData().Count, 11);
  EXPECT_EQ(GD::GetFirePowerData().Power, "1.035");
  EXPECT_EQ(GD::FireSpeedLevel, 1);
  EXPECT_EQ(GD::FirePowerLevel, 1);
}

TEST_F(UpgradeValues, CoinRowsPastTheEndAnswerTheLastRowWithoutTouchingTheLevels) {
  GD::CoinCountLevel = 900;
  GD::CoinOffLineLevel = 901;
  EXPECT_EQ(GD::GetCoinLevelData(1).CoinCountCost, "32");
  EXPECT_EQ(GD::GetCoinLevelData(GD::CoinCountLevel).CoinCountCost, "13.79P");
  // INT_MAX would overflow in a bounds check that adds to the level.
  EXPECT_EQ(GD::GetCoinLevelData(INT_MAX).OffLineCost, "22.99P");
  EXPECT_EQ(GD::CoinCountLevel, 900);
  EXPECT_EQ(GD::CoinOffLineLevel, 901);
}

TEST_F(UpgradeValues, ANegativeLevelReadsTheFirstRowAndIsLogged) {
  engine::log::Capture log;
  GD::FireSpeedLevel = -2;
  EXPECT_EQ(GD::GetFireSpeedData().Count, 10);
  // Unlike a level past the end, a negative one isn't corrected: only the answer falls to row 0.
  EXPECT_EQ(GD::FireSpeedLevel, -2);
  EXPECT_EQ(GD::GetCoinLevelData(-1).CoinCountCost, "30");
  EXPECT_EQ(log.Count("config row is out of range"), 2);
}

TEST_F(UpgradeValues, AnEmptyTableAnswersADefaultRowAndLeavesTheLevel) {
  tables.FireSpeedJson.Clear();
  // Lowering the level to Count() - 1 would make it -1 here, so an empty table must be handled
  // apart.
  GD::FireSpeedLevel = 4;
  EXPECT_EQ(GD::GetFireSpeedData().Count, 0);
  EXPECT_EQ(GD::FireSpeedLevel, 4);
}

TEST_F(UpgradeValues, TheWeaponRowFollowsWeaponIdAndFallsBackToTheFirst) {
  engine::log::Capture log;
  GD::WeaponID = 2;
  EXPECT_EQ(GD::GetWeaponData().ID, "2");

  // -1 gives the first weapon without a word in the log, while the id 5 below, one past the last
  // row, is reported.
  GD::WeaponID = -1;
  EXPECT_EQ(GD::GetWeaponData().ID, "0");
  EXPECT_TRUE(log.Lines().empty());

  GD::WeaponID = tables.WeaponJson.Count();
  EXPECT_EQ(GD::GetWeaponData().ID, "0");
  EXPECT_TRUE(log.Contains("GetWeaponData is erro: 5"));
}

// ---- Main gun and coin values ----

TEST_F(UpgradeValues, MainGunTextsAndPricesWithTheCommittedFactors) {
  const FireSpeedStruct speed = tables.FireSpeedJson[1];
  const FirePowerStruct power = tables.FirePowerJson[tables.FirePowerJson.Count() - 1];
  EXPECT_EQ(GD::GetFireSpeedTxt(speed), "11");
  EXPECT_EQ(GD::GetFireSpeedCost(speed), 11.0f);
  EXPECT_EQ(GD::GetFireTxt(power), "28.5M");
  EXPECT_FLOAT_EQ(GD::GetFireCost(power), 666.1e12f);
}

TEST_F(UpgradeValues, FactorsScaleTheMainGunValues) {
  tables.WeaponParamRateStruct[0].Count = -1.5;
  tables.WeaponParamRateStruct[0].Power = 2;
  tables.CoinCostRateStruct[0].CostSpeed = 0.3;
  tables.CoinCostRateStruct[0].CostFire = 0.25;
  // -16.5 shows its whole part toward zero.
  EXPECT_EQ(GD::GetFireSpeedTxt({11, "11"}), "-16");
  EXPECT_EQ(GD::GetFireTxt({"1.5K", "0"}), "3K");
  // 11 x 0.3 taken in double lands on 3.3f; a float product would give the float above it.
  EXPECT_EQ(GD::GetFireSpeedCost({11, "11"}), 3.3f);
  EXPECT_EQ(GD::GetFireCost({"1", "16"}), 4.0f);
}

TEST_F(UpgradeValues, HugeFactorsStayWithinTheNumberRange) {
  // 10 x 1e300 doesn't fit an int, and C++ leaves such a conversion undefined, so the value must
  // be clamped before the cast. The cost likewise ends at FLT_MAX and not at infinity.
  tables.WeaponParamRateStruct[0].Count = 1e300;
  tables.CoinCostRateStruct[0].CostFire = 1e300;
  EXPECT_EQ(GD::GetFireSpeedTxt({10, "0"}), std::to_string(INT_MAX));
  EXPECT_EQ(GD::GetFireCost({"0", "5"}), FLT_MAX);
}

TEST_F(UpgradeValues, CoinRowPricesAndWorth) {
  tables.CoinCostRateStruct[0].CoinCountCost = 1.5;
  tables.CoinCostRateStruct[0].OffLineCost = 0.5;
  tables.CoinCostRateStruct[0].CoinCount = 2;
  // Row 1 asks 32 for the coin count, and 32 x 1.5 = 48. The other two results stand for 54 x 0.5
  // = 27 and 1.06 x 2 = 2.12.
  const CoinLevelStruct row = GD::GetCoinLevelData(1);
  EXPECT_EQ(GD::GetCoinValueCost(row), 48.0f);
  EXPECT_EQ(GD::GetOfflineValueCost(row), 27.0f);
  EXPECT_EQ(GD::GetCoinValueTxt(row), 2.12f);
}

// ---- Side weapons ----

// Every column and factor distinct, so that a weapon reading another weapon's column shows.
WeaponLevelStruct DistinctRow() {
  WeaponLevelStruct row;
  row.FireScale_1 = 1.5, row.FireScaleCost_1 = "100", row.FirePower_1 = "1", row.FirePowerCost_1 = "10";
  row.FireDistance_2 = 2.5, row.FireDistanceCost_2 = "200", row.FirePower_2 = "2", row.FirePowerCost_2 = "20";
  row.FireWide_3 = 3.5, row.FireWideCost_3 = "300", row.FirePower_3 = "3", row.FirePowerCost_3 = "30";
  row.FireScale_4 = 4.5, row.FireScaleCost_4 = "400", row.FirePower_4 = "4", row.FirePowerCost_4 = "40";
  // The fifth weapon has two scales. The net scale is the one to be shown, 5.5 x 5 = 27.5; reading
  // the other pair would give 9.5 x 100 = 950.
  row.FireScale_5 = 9.5, row.FireNetScale_5 = 5.5, row.FireScaleCost_5 = "500", row.FirePower_5 = "5",
  row.FirePowerCost_5 = "50";
  return row;
}

// Expected results for one weapon: the texts are stats times their own factors, the costs are
// prices times 0.3. Ids count from 0 but columns from 1, so id 1 reads the _2 columns: 2.5 x 2 =
// 5, 2 x 20 = 40, 20 x 0.3 = 6 and 200 x 0.3 = 60.
struct WeaponCase {
  int weaponID;
  const char* scaleTxt;
  const char* fireTxt;
  float fireCost;
  float scaleCost;
};

class WeaponValues : public UpgradeValues, public ::testing::WithParamInterface<WeaponCase> {};

TEST_P(WeaponValues, EachWeaponReadsItsOwnColumns) {
  WeaponParamRateStruct& rate = tables.WeaponParamRateStruct[0];
  rate.FireScale_1 = 1, rate.FireDistance_2 = 2, rate.FireWide_3 = 3, rate.FireScale_4 = 4;
  rate.FireScale_5 = 100, rate.FireNetScale_5 = 5;
  rate.FirePower_1 = 10, rate.FirePower_2 = 20, rate.FirePower_3 = 30, rate.FirePower_4 = 40, rate.FirePower_5 = 50;
  tables.CoinCostRateStruct[0].WeaponCost = 0.3;

  const WeaponCase& c = GetParam();
  const WeaponLevelStruct row = DistinctRow();
  EXPECT_EQ(GD::GetWeaponScaleTxt(c.weaponID, row), c.scaleTxt);
  EXPECT_EQ(GD::GetWeaponFireTxt(c.weaponID, row), c.fireTxt);
  EXPECT_EQ(GD::GetWeaponFireCostTxt(c.weaponID, row), c.fireCost);
  EXPECT_EQ(GD::GetWeaponScaleCostTxt(c.weaponID, row), c.scaleCost);
}

// -1 and 5 lie just outside the five weapons and answer zeros, where GetWeaponData would fall back
// to the first weapon.
INSTANTIATE_TEST_SUITE_P(UpgradeValues, WeaponValues,
                         ::testing::Values(WeaponCase{0, "1.5", "10", 3.0f, 30.0f},
                                           WeaponCase{1, "5", "40", 6.0f, 60.0f},
                                           WeaponCase{2, "10.5", "90", 9.0f, 90.0f},
                                           WeaponCase{3, "18", "160", 12.0f, 120.0f},
                                           // The thunder net shows its net scale, priced as its scale.
                                           WeaponCase{4, "27.5", "250", 15.0f, 150.0f},
                                           WeaponCase{-1, "0", "0", 0.0f, 0.0f}, WeaponCase{5, "0", "0", 0.0f, 0.0f}));

struct StatTextCase {
  double stat;
  const char* text;
};

class WeaponStatText : public UpgradeValues, public ::testing::WithParamInterface<StatTextCase> {};

// 123456789012345 has 15 digits and stays plain, while 1e15 would need 16 and turns to an
// exponent; among small values 0.0001 stays plain and 0.00001 does not. The factor is the
// committed one, so it has to be 1 for a stat to come out unchanged.
TEST_P(WeaponStatText, ShowsFifteenSignificantDigits) {
  WeaponLevelStruct row;
  row.FireScale_1 = GetParam().stat;
  EXPECT_EQ(GD::GetWeaponScaleTxt(0, row), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(UpgradeValues, WeaponStatText,
                         ::testing::Values(StatTextCase{0.7833, "0.7833"}, StatTextCase{120, "120"},
                                           StatTextCase{1.0 / 3, "0.333333333333333"},
                                           StatTextCase{123456789012345.0, "123456789012345"},
                                           StatTextCase{1e15, "1E+15"}, StatTextCase{0.00001, "1E-05"},
                                           StatTextCase{0.0001, "0.0001"}));

TEST_F(UpgradeValues, TheCommittedWeaponRowsShowTheirStats) {
  const WeaponLevelStruct& row = tables.WeaponLevelJson[1];
  EXPECT_EQ(GD::GetWeaponScaleTxt(1, row), "0.7833");
  EXPECT_EQ(GD::GetWeaponScaleTxt(4, row), "1.05");
  EXPECT_EQ(GD::GetWeaponFireTxt(3, row), "8");
}

TEST_F(UpgradeValues, TheFirstStatPriceIsWrittenAsItsUnitString) {
  EXPECT_EQ(GD::GetWeaponProp1Cost(0, 1), "45");
  // The unit string keeps one decimal: 1198 is written 1.1K.
  EXPECT_EQ(GD::GetWeaponProp1Cost(2, tables.WeaponLevelJson.Count() - 1), "1.1K");
  EXPECT_EQ(GD::GetWeaponProp1Cost(-1, 1), "0");
}

TEST_F(UpgradeValues, AFirstStatPricePastTheTableIsLoggedAndReadsTheFirstRow) {
  engine::log::Capture log;
  // Valid rows end at 499, so 500 is one too far. This getter goes to the first row, not to the
  // last as the main gun and coin getters do.
  EXPECT_EQ(GD::GetWeaponProp1Cost(0, tables.WeaponLevelJson.Count()), "40");
  EXPECT_TRUE(log.Contains("config row is out of range: WeaponLevel 500"));
}

// ---- Offline income ----

struct OfflineCase {
  // The value is the income per ten seconds. A negative awayMs puts the offline record later than
  // the clock.
  int64_t awayMs;
  float value;
  int gold;
};

class OfflineGold : public UpgradeValues, public ::testing::WithParamInterface<OfflineCase> {};

// Time is cut to whole seconds and then rounded up to tens: 21,000 ms is 21 s, three started tens,
// so 3 coins at value 1, while 20,000 ms is exactly two.
TEST_P(OfflineGold, CountsEveryStartedTenSeconds) {
  GD::OfflineTimeRecord = kNow - GetParam().awayMs;
  EXPECT_EQ(GD::GetOutOfflineGold(GetParam().value), GetParam().gold);
}

INSTANTIATE_TEST_SUITE_P(UpgradeValues, OfflineGold,
                         ::testing::Values(OfflineCase{25'000, 1, 3}, OfflineCase{0, 1, 0}, OfflineCase{20'000, 1, 2},
                                           OfflineCase{21'000, 1, 3},
                                           // Part seconds are dropped first: 10.999 s is 10 s.
                                           OfflineCase{10'999, 1, 1}, OfflineCase{11'000, 1, 2},
                                           OfflineCase{9'999, 1, 1},
                                           // 2.5 and 1.5 coins round to the even neighbour.
                                           OfflineCase{45'000, 0.5f, 2}, OfflineCase{25'000, 0.5f, 2},
                                           // A clock set back earns nothing.
                                           OfflineCase{-30'000, 1, 0}, OfflineCase{-5'000, 2, 0}));

TEST_F(UpgradeValues, OfflineIncomeIsCappedAtTheIncomeOfTheOfflineTime) {
  struct Case {
    int64_t awaySeconds;
    int num;
    float value;
    int gold;
  };
  // The cap holds for the sum of num and the earned coins: 86,390 s earn 8,639, and num 5 makes
  // that 8,644, cut to 8,640. It grows with the value: 8,640 x 2.5 = 21,600.
  const Case cases[] = {
      {25, 0, 1, 3},
      {25, 10, 1, 13},
      {86'390, 0, 1, 8'639},
      {86'390, 5, 1, 8'640},
      {86'400, 0, 1, 8'640},
      {172'800, 0, 1, 8'640},
      {172'800, 0, 2.5f, 21'600},
      {172'800, 100, 2.5f, 21'600},
      // A clock set back adds nothing to num.
      {-60, 7, 1, 7},
  };
  for (const Case& c : cases) {
    GD::OfflineTimeRecord = kNow - c.awaySeconds * 1000;
    EXPECT_EQ(GD::MaxGetOutOfflineGold(c.num, c.value), c.gold)
        << c.awaySeconds << " s away, num " << c.num << ", value " << c.value;
  }
}

TEST_F(UpgradeValues, TheOfflineCapUsesWholeTenSecondsOfTheOfflineTime) {
  // 95 s hold nine whole tens, so the cap is 9 x 3 = 27, although the 1,000 s away would earn 300.
  // Income counts a started ten, the cap drops it.
  GD::OffLineTime = 95;
  GD::OfflineTimeRecord = kNow - 1'000'000;
  EXPECT_EQ(GD::MaxGetOutOfflineGold(0, 3), 27);
  // floor(9 x 0.25) = 2.
  EXPECT_EQ(GD::MaxGetOutOfflineGold(0, 0.25f), 2);
}

TEST_F(UpgradeValues, OfflineIncomeBeyondTheIntRangeSaturates) {
  GD::OfflineTimeRecord = kNow - 1'000'000'000;
  EXPECT_EQ(GD::GetOutOfflineGold(FLT_MAX), INT_MAX);
  // INT_MAX as num plus a saturated income would overflow a signed int, so the addition itself
  // needs a wider type or a check.
  EXPECT_EQ(GD::MaxGetOutOfflineGold(INT_MAX, FLT_MAX), INT_MAX);
}

}  // namespace
}  // namespace drovelGame
