/*
 * Checks a weighted pick made in two steps: RunningSums turns row weights into cumulative sums,
 * and FirstSumReaching gives the index of the first sum that is not below the draw, or no index
 * when the draw exceeds them all.
 */
#include "game/core/CumulativePick.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <vector>

namespace drovelGame {
namespace {

TEST(CumulativePick, ADrawPicksTheFirstRunningTotalThatReachesIt) {
  const std::vector<float> sums = RunningSums<float>(std::vector<float>{10, 20, 30, 40});
  ASSERT_EQ(sums, (std::vector<float>{10, 30, 60, 100}));
  struct Case {
    float draw;
    std::optional<size_t> row;
  } cases[] = {{0, 0}, {10, 0}, {10.5f, 1}, {30, 1}, {59.9f, 2}, {100, 3}, {100.5f, std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(FirstSumReaching(sums, c.draw), c.row) << c.draw;
}

TEST(CumulativePick, TheTotalItselfLandsOnTheLastRowHoweverTheFloatsRound) {
  // Ten weights of 0.1 do not add up to 1 in single precision; the total drawn is still a row.
  const std::vector<float> sums = RunningSums<float>(std::vector<float>(10, 0.1f));
  EXPECT_EQ(FirstSumReaching(sums, sums.back()), std::optional<size_t>(9));
}

TEST(CumulativePick, NothingToPickFromAnEmptyTableAndZeroWeightsAreSkipped) {
  EXPECT_EQ(FirstSumReaching(std::vector<int>{}, 0), std::nullopt);
  // The sums are 0, 5, 5, 10: a draw of 0.5 passes row 0, and 5.5 passes row 2, whose sum only
  // repeats that of row 1.
  const std::vector<long long> sums = RunningSums<long long>(std::vector<int>{0, 5, 0, 5});
  EXPECT_EQ(FirstSumReaching(sums, 0.5f), std::optional<size_t>(1));
  EXPECT_EQ(FirstSumReaching(sums, 5.5f), std::optional<size_t>(3));
}

TEST(CumulativePick, LargeIntWeightsAddUpWithoutWrapping) {
  // The sums are held as long long, so twice INT_MAX fits; a draw one past INT_MAX exceeds the
  // first sum and reaches the second.
  const std::vector<long long> sums = RunningSums<long long>(std::vector<int>{INT_MAX, INT_MAX});
  EXPECT_EQ(sums.back(), 2LL * INT_MAX);
  EXPECT_EQ(FirstSumReaching(sums, 1LL + INT_MAX), std::optional<size_t>(1));
}

}  // namespace
}  // namespace drovelGame
