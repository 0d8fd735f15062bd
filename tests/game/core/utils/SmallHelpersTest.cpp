/*
 * Checks three small GameUtils helpers: the mapping of 0 and 1 to a direction sign, the
 * null-or-empty test on a vector pointer, and the joined array log, read back through a log
 * capture.
 */
#include "engine/core/Log.h"
#include "game/core/GameUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using drovelGame::GameUtils;

namespace {

// The float results fit 1 - 2 * x, so 0.5 lands on 0 instead of snapping to a sign.
TEST(GetDir, TurnsZeroAndOneIntoPlusAndMinusOne) {
  EXPECT_EQ(GameUtils::GetDir(0), 1);
  EXPECT_EQ(GameUtils::GetDir(1), -1);
  EXPECT_FLOAT_EQ(GameUtils::GetDir(0.0f), 1.0f);
  EXPECT_FLOAT_EQ(GameUtils::GetDir(1.0f), -1.0f);
  EXPECT_FLOAT_EQ(GameUtils::GetDir(0.5f), 0.0f);
}

TEST(IsArryNullOrEmpty, HoldsForMissingAndEmptyArrays) {
  const std::vector<int> empty;
  const std::vector<int> one{1};
  // nullptr carries no vector type to deduce, so the template argument is spelled out.
  EXPECT_TRUE(GameUtils::IsArryNullOrEmpty<std::vector<int>>(nullptr));
  EXPECT_TRUE(GameUtils::IsArryNullOrEmpty(&empty));
  EXPECT_FALSE(GameUtils::IsArryNullOrEmpty(&one));
}

TEST(DebugLogArr, LogsTheElementsJoined) {
  engine::log::Capture log;
  GameUtils::DebugLogArr(std::vector<int>{1, 2, 3}, ", ");
  GameUtils::DebugLogArr(std::vector<std::string>{"a", "b"}, "|");
  EXPECT_TRUE(log.Contains("1, 2, 3"));
  EXPECT_TRUE(log.Contains("a|b"));
}

}  // namespace
