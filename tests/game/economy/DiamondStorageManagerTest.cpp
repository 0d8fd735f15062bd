/*
 * Checks the saving box, a stored diamond counter from 0 to 600 that reports itself full from 450.
 * Tests set the total or add to it, then compare the counter, its stored copy and the fill
 * fraction. Paying a level's amount goes to the wallet and does not touch the box, and the amounts
 * come from the world's seeded random source.
 */
#include "engine/core/World.h"
#include "game/flow/StoredState.h"
#include "game/economy/DiamondStorageManager.h"
#include "tests/game/economy/CurrencyFixture.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

namespace drovelGame::testing {
namespace {

using GD = GameGlobalData;

class SavingBox : public CurrencyFixture {
 protected:
  DiamondStorageManager& box = DiamondStorageManager::Instance();
};

TEST_F(SavingBox, FillsUpToTheCapAndCountsAsFullFrom450) {
  struct Case {
    int before;
    int added;
    int after;
    bool full;
    float fill;
  };
  // Full starts at 450, yet the fill is measured against 600, so 450 shows as 0.75. 598 + 8 = 606
  // is cut to 600.
  for (const Case c :
       {Case{0, 5, 5, false, 5.0f / 600}, Case{449, 1, 450, true, 0.75f}, Case{440, 8, 448, false, 448.0f / 600},
        Case{598, 8, 600, true, 1}, Case{600, 5, 600, true, 1}}) {
    box.TotalDiamond = c.before;
    EXPECT_EQ(box.AddStorageDiamond(c.added), c.full) << c.before << " + " << c.added;
    EXPECT_EQ(box.GetTotalDiamond(), c.after);
    EXPECT_EQ(store.GetInt("TotalStorageDiamond", -1), c.after);
    EXPECT_FLOAT_EQ(box.GetProcess(), c.fill);
  }
}

TEST_F(SavingBox, PayingALevelsAmountForAVideoLeavesTheBoxAsItWas) {
  box.AddStorageDiamond(300);
  GD::CurDiamond = 3;
  // Adds 7 to the wallet's 3; the 300 in the box stay.
  box.ShowVideoAndClean(7);
  EXPECT_EQ(GD::CurDiamond, 10);
  EXPECT_EQ(store.GetFloat("CurDiamond"), 10);
  EXPECT_TRUE(trace.Has("send SET_DIAMOND"));
  EXPECT_EQ(box.GetTotalDiamond(), 300);
}

TEST_F(SavingBox, ALevelsAmountIsFiveToEightAndFollowsTheWorldsSeed) {
  engine::World world;
  const auto draws = [&] {
    // Seeding again before each series makes both runs draw the same numbers.
    world.random().Seed(42);
    std::vector<int> drawn;
    for (int i = 0; i < 200; ++i) drawn.push_back(box.RandomDiamond());
    return drawn;
  };
  const std::vector<int> first = draws();
  // With 200 draws from four values, a value that never appears points to a wrong range rather
  // than bad luck.
  EXPECT_EQ(std::set<int>(first.begin(), first.end()), (std::set<int>{5, 6, 7, 8}));
  EXPECT_EQ(draws(), first);
}

TEST_F(SavingBox, TheStoredTotalIsReadAtStartUpAndHeldBetweenEmptyAndFull) {
  struct Case {
    int stored;
    int loaded;
  };
  for (const Case c : {Case{300, 300}, Case{600, 600}, Case{601, 600}, Case{INT_MAX, 600}, Case{-3, 0}}) {
    store.SetInt("TotalStorageDiamond", c.stored);
    // The total is loaded by a new instance, so the check asks for Instance() again instead of
    // using `box`.
    Singletons::ResetAll();
    InitStoredState();
    EXPECT_EQ(DiamondStorageManager::Instance().GetTotalDiamond(), c.loaded) << c.stored;
  }
}

TEST_F(SavingBox, AnAmountThatWouldWrapTheCounterIsHeldAtTheCap) {
  box.TotalDiamond = 10;
  // 10 + INT_MAX does not fit in an int. The limit has to apply without forming that sum, or the
  // box could end up negative.
  EXPECT_TRUE(box.AddStorageDiamond(INT_MAX));
  EXPECT_EQ(box.GetTotalDiamond(), 600);
}

}  // namespace
}  // namespace drovelGame::testing
