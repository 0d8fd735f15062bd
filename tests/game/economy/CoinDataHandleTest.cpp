/*
 * Checks how many coins a drop gives and what a coin is worth, from the fire-power level, the
 * level number and the failure count. Init builds a table of four cumulative percentages from the
 * global data; a draw is then looked up in it, and the index found is the number of coins, 0 to 3.
 * The globals must therefore be set before Init, which Built takes care of.
 */
#include "engine/core/World.h"
#include "game/economy/CoinDataHandle.h"
#include "tests/game/economy/CurrencyFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace drovelGame::testing {
namespace {

using ::testing::ElementsAreArray;
using GD = GameGlobalData;

class CoinTable : public CurrencyFixture {
 protected:
  CoinTable() {
    CoinLevelStruct worthTwo;
    worthTwo.CoinCount = 2;
    CoinLevelStruct worthFive;
    worthFive.CoinCount = 5;
    UseTables({FirePowerCosting("10")}, {worthTwo, worthFive});
  }

  // The table of a level start at these upgrade and level numbers (ActualLevel = level).
  CoinDataHandle& Built(int firePowerLevel, int level, int failCount) {
    // The globals go in first because Init reads them; CurLevel counts from zero, so level 1 is
    // stored as 0.
    GD::FirePowerLevel = firePowerLevel;
    GD::CurLevel = level - 1;
    GD::FailCount = failCount;
    coins.Init();
    return coins;
  }

  CoinDataHandle& coins = CoinDataHandle::Instance();
};

TEST_F(CoinTable, CumulativePercentagesFollowPowerLevelAndFailures) {
  struct Case {
    int firePower, level, fails;
    std::vector<int> rates;
  };
  // Entries are running sums: {2, 4, 52, 100} stands for shares of 2, 2, 48 and 48. Rounding can
  // leave the last one off 100, as in the rows ending in 98, 99, 101 and 102.
  for (const Case& c :
       {Case{0, 1, 0, {25, 50, 75, 100}}, Case{0, 5, 0, {2, 4, 52, 100}}, Case{20, 50, 2, {12, 24, 90, 101}},
        Case{9, 100, 0, {0, 0, 50, 100}}, Case{0, 1, 3, {33, 66, 99, 99}}, Case{24, 25, 6, {32, 64, 96, 98}},
        Case{34, 105, 2, {8, 16, 84, 102}}}) {
    EXPECT_THAT(Built(c.firePower, c.level, c.fails).GetRateList(), ElementsAreArray(c.rates))
        << c.firePower << " " << c.level << " " << c.fails;
  }
}

TEST_F(CoinTable, ADrawGivesTheFirstEntryAtOrAboveItAndNothingPastTheLast) {
  struct Case {
    int firePower, level, fails;
    int draw;
    int coinsDropped;
  };
  // The bounds are inclusive: with {25, 50, 75, 100} a draw of 25 gives 0 coins and 26 gives 1.
  // With {33, 66, 99, 99} a draw of 99 stops at the third entry, for 2 coins; with {32, 64, 96,
  // 98} it lies past the end and gives 0.
  for (const Case c : {Case{0, 1, 0, 0, 0}, Case{0, 1, 0, 25, 0}, Case{0, 1, 0, 26, 1}, Case{0, 1, 0, 50, 1},
                       Case{0, 1, 0, 51, 2}, Case{0, 1, 0, 75, 2}, Case{0, 1, 0, 76, 3}, Case{0, 1, 0, 99, 3},
                       Case{0, 1, 3, 99, 2}, Case{24, 25, 6, 98, 3}, Case{24, 25, 6, 99, 0}}) {
    EXPECT_EQ(Built(c.firePower, c.level, c.fails).CoinIndexFor(c.draw), c.coinsDropped)
        << c.firePower << " " << c.level << " " << c.fails << " draw " << c.draw;
  }
}

TEST_F(CoinTable, EveryLevelsTableSumsToAHundredWithinRoundingAndDropsZeroToThreeCoins) {
  engine::World world;
  world.random().Seed(7);
  for (int firePower = 0; firePower <= 60; firePower += 3) {
    for (int level = 1; level <= 300; level += 7) {
      for (int fails = 0; fails <= 8; ++fails) {
        const std::vector<int>& rates = Built(firePower, level, fails).GetRateList();
        ASSERT_EQ(rates.size(), 4u);
        ASSERT_TRUE(std::is_sorted(rates.begin(), rates.end()));
        ASSERT_GE(rates.front(), 0);
        ASSERT_GE(rates.back(), 98) << firePower << " " << level << " " << fails;
        ASSERT_LE(rates.back(), 102) << firePower << " " << level << " " << fails;
        const int dropped = coins.GetCoinIndex();
        ASSERT_GE(dropped, 0);
        ASSERT_LE(dropped, 3);
      }
    }
  }
}

TEST_F(CoinTable, DrawsFollowTheWorldsSeed) {
  engine::World world;
  Built(0, 1, 0);
  const auto draws = [&] {
    // Reseeding inside the lambda restarts the sequence, so both runs can be compared draw by
    // draw.
    world.random().Seed(3);
    std::vector<int> drawn;
    for (int i = 0; i < 400; ++i) drawn.push_back(coins.GetCoinIndex());
    return drawn;
  };
  const std::vector<int> first = draws();
  EXPECT_EQ(draws(), first);
  // A quarter each, give or take the draws' spread.
  for (int n = 0; n <= 3; ++n) {
    // 400 draws over four equal shares average 100 each; 35 is about four standard deviations.
    EXPECT_NEAR(std::count(first.begin(), first.end(), n), 100, 35) << n;
  }
}

TEST_F(CoinTable, ACoinIsWorthTheCoinValueRowGrowingWithTheLevelPast111) {
  struct Case {
    int coinLevel;
    int level;
    float worth;
  };
  // Level 112 is the first to grow, by about 0.0015 on a worth of 2, which the tolerance of 2e-4
  // still tells apart. Coin level 9 lies past the two rows and uses the last, worth 5.
  for (const Case c : {Case{0, 1, 2}, Case{0, 111, 2}, Case{0, 112, 2 * 1.000747f}, Case{0, 200, 2 * 1.16188f},
                       Case{1, 1, 5}, Case{9, 1, 5}}) {
    GD::CoinCountLevel = c.coinLevel;
    EXPECT_NEAR(Built(0, c.level, 0).GetCoinLevelValue(), c.worth, 2e-4) << c.coinLevel << " " << c.level;
  }
}

// Init is not called here, so no percentages have been built.
TEST_F(CoinTable, NoTableBeforeTheFirstLevelDropsNothing) { EXPECT_EQ(coins.GetCoinIndex(), 0); }

TEST_F(CoinTable, CountsBelowTheirRangeBuildASaneTable) {
  // Negative counts would otherwise divide by zero in the failure weight.
  const std::vector<int>& rates = Built(-1, 1, -2).GetRateList();
  ASSERT_EQ(rates.size(), 4u);
  // The same table as for fire power 0 and no failures: negative counts act as zero.
  EXPECT_THAT(rates, ElementsAreArray({25, 50, 75, 100}));
}

}  // namespace
}  // namespace drovelGame::testing
