/*
 * Checks the shop tiers that pay diamonds after a number of watched videos. SetTempIndex names the
 * tier before a video, and ShowVedioAndGetReward counts the video for that tier, forgets the tier
 * and returns the reward. The result is -1 when nothing was counted, 0 when the video counted
 * without filling the tier, and the diamonds when it did. Counts live in the store under one key
 * per tier and outlast a restart.
 */
#include "game/economy/ShopManager.h"

#include "tests/game/economy/CurrencyFixture.h"

#include <climits>
#include <string>

namespace drovelGame::testing {
namespace {

class ShopTiers : public CurrencyFixture {
 protected:
  ShopManager& shop = ShopManager::Instance();

  // The tier stands at `count` videos, as if stored by an earlier launch.
  void StoredCount(int tier, int count) {
    store.SetInt(ShopManager::kStoreKey + std::to_string(tier), count);
    shop.InitShowAdsTimes();
  }
  // The default of -99 cannot be mistaken for a count, so a missing key shows up.
  int Stored(int tier) { return store.GetInt(ShopManager::kStoreKey + std::to_string(tier), -99); }
};

TEST_F(ShopTiers, AFinishedVideoCountsTowardItsTierAndAFullTierPaysAndStartsAgain) {
  struct Case {
    int tier, before, reward, after;
  } cases[] = {
      {0, 3, 25, 0},    // 3 / 4: the fourth video pays
      {1, 7, 50, 0},    // 7 / 8
      {2, 23, 150, 0},  // 23 / 24
      {2, 10, 0, 11},   // 10 / 24: counted, nothing paid
      {0, 0, 0, 1},
  };
  for (const Case& c : cases) {
    StoredCount(c.tier, c.before);
    shop.SetTempIndex(c.tier);
    EXPECT_EQ(shop.ShowVedioAndGetReward(), c.reward) << c.tier << " at " << c.before;
    EXPECT_EQ(shop.GetShowAdsTimes(c.tier), c.after);
    EXPECT_EQ(Stored(c.tier), c.after);
    // 0 is also the index of the first tier, so this value alone cannot tell whether a tier is
    // chosen; a further call returning -1 can.
    EXPECT_EQ(shop.GetTempIndex(), 0) << "the tier is forgotten once counted";
  }
}

TEST_F(ShopTiers, OneVideoCountsOnceAndNoTierCountsNothing) {
  StoredCount(1, 2);
  EXPECT_EQ(shop.ShowVedioAndGetReward(), -1) << "no video was started";
  shop.SetTempIndex(1);
  EXPECT_EQ(shop.ShowVedioAndGetReward(), 0);
  EXPECT_EQ(shop.ShowVedioAndGetReward(), -1) << "a second answer of the same video";
  EXPECT_EQ(shop.GetShowAdsTimes(1), 3);
}

TEST_F(ShopTiers, ATierAlreadyFullPaysNothingMoreAndKeepsItsTier) {
  StoredCount(0, 4);  // a count stored at its target cannot arise by play; it must not pay again
  shop.SetTempIndex(0);
  // At 4 of 4 the video is neither counted nor paid, and the count does not start again.
  EXPECT_EQ(shop.ShowVedioAndGetReward(), -1);
  EXPECT_EQ(shop.GetShowAdsTimes(0), 4);
  shop.SetTempIndex(2);
  EXPECT_EQ(shop.GetTempIndex(), 2);
}

TEST_F(ShopTiers, CountsSurviveARestartAndAreNotTouchedByANewDay) {
  // Tiers get 1, 2 and 3, so a mix-up of their keys would be noticed.
  for (int tier = 0; tier < ShopManager::kTiers; ++tier) shop.SetRemainAdsTimes(tier, tier + 1);
  // Next launch: fresh instances over the same store, a day later past 05:00.
  Singletons::ResetAll();
  clock->Advance(24LL * 3600 * 1000);
  ShopManager& next = ShopManager::Instance();
  next.InitShowAdsTimes();
  for (int tier = 0; tier < ShopManager::kTiers; ++tier) EXPECT_EQ(next.GetShowAdsTimes(tier), tier + 1);
}

TEST_F(ShopTiers, CountsStayWithinZeroAndTheIntRangeAndStrayTiersAreIgnored) {
  shop.SetRemainAdsTimes(0, INT_MAX);
  // A second INT_MAX leaves the count at the limit instead of wrapping to a negative number.
  shop.SetRemainAdsTimes(0, INT_MAX);
  EXPECT_EQ(shop.GetShowAdsTimes(0), INT_MAX);
  shop.SetRemainAdsTimes(1, -5);
  EXPECT_EQ(shop.GetShowAdsTimes(1), 0);
  StoredCount(2, -7);
  EXPECT_EQ(shop.GetShowAdsTimes(2), 0) << "a damaged stored count";
  // The values just outside the valid tiers 0 to 2. Choosing one of them works like choosing none,
  // so the video returns -1.
  for (int stray : {-1, 3}) {
    shop.SetRemainAdsTimes(stray, 1);
    EXPECT_EQ(shop.GetShowAdsTimes(stray), 0);
    EXPECT_EQ(shop.GetAdsDiamondNum(stray), 0);
    shop.SetTempIndex(stray);
    EXPECT_EQ(shop.ShowVedioAndGetReward(), -1);
  }
}

}  // namespace
}  // namespace drovelGame::testing
