/*
 * Checks the diamond wallet: revive prices that climb within a run, a timed reward for a video,
 * plain rewards and spending, and the exchange into coins. The tests set the balance in
 * GameGlobalData, call DiamondManager, and compare the balance, the store and the order of
 * notifications in `trace`. Time comes from the fixture's clock, which starts at kNow, and the
 * cool-down depends on a stored UTC stamp. Tests of a relaunch reset the singletons and then run
 * InitStoredState, which loads that stamp again.
 */
#include "engine/core/Log.h"
#include "game/flow/StoredState.h"
#include "engine/util/FixedOffsetTimeZone.h"
#include "game/economy/DiamondManager.h"
#include "tests/game/economy/CurrencyFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <memory>
#include <string>

namespace drovelGame::testing {
namespace {

using ::testing::ElementsAre;
using GD = GameGlobalData;

// Thirty minutes in milliseconds, 30 x 60 x 1000.
constexpr int64_t kCoolDown = 1'800'000;

class Diamonds : public CurrencyFixture {
 protected:
  // Bound when the fixture is built. Tests that call Singletons::ResetAll ask for Instance() again
  // instead of using this reference.
  DiamondManager& diamonds = DiamondManager::Instance();

  // Assigns the balance directly, without the SET_DIAMOND notification, so setting up a case
  // leaves no line in the trace.
  static void Wallet(float amount) { GD::CurDiamond = amount; }
};

// ---- Revives ----

TEST_F(Diamonds, RevivesInOneRunCostOneStepMoreEachUntilTheHomeScreen) {
  // Exactly the sum of the first three prices, 10 + 20 + 30.
  Wallet(60);
  for (const int price : {10, 20, 30}) {
    ASSERT_EQ(diamonds.CalCostDiamondRetry(), price);
    ASSERT_TRUE(diamonds.IsEnough(price));
    diamonds.SetUseDiamondRetry();
  }
  EXPECT_EQ(GD::CurDiamond, 0);
  EXPECT_EQ(store.GetFloat("CurDiamond", -1), 0);
  EXPECT_EQ(diamonds.GetUseDiamondRetryTimes(), 3);
  EXPECT_TRUE(diamonds.IsUseDiamondRetry);
  EXPECT_EQ(trace.Starting("send ").size(), 3u);

  // Clean ends the run: the count of paid revives returns to zero and the price to its first step.
  diamonds.Clean();
  EXPECT_EQ(diamonds.CalCostDiamondRetry(), 10);
  EXPECT_FALSE(diamonds.IsUseDiamondRetry);
}

TEST_F(Diamonds, ARevivePaysWithoutCheckingTheBalanceAgain) {
  // The revive offer checks the balance before it offers diamonds; paying trusts that check.
  Wallet(4);
  // Takes 10 from a balance of 4 and still counts the revive, so the next price is 20. Callers
  // must ask IsEnough first.
  diamonds.SetUseDiamondRetry();
  EXPECT_EQ(GD::CurDiamond, -6);
  EXPECT_EQ(diamonds.CalCostDiamondRetry(), 20);
}

TEST_F(Diamonds, IsEnoughComparesTheBalanceAsAFloat) {
  struct Case {
    float balance;
    int asked;
    bool enough;
  };
  // 9.5 does not cover 10, so the balance is not rounded up. Asking for zero or a negative amount
  // passes even with an empty wallet, which is why spending has to reject negative amounts itself.
  for (const Case c : {Case{10, 10, true}, Case{10, 11, false}, Case{9.5f, 10, false}, Case{0, 0, true},
                       Case{10.5f, 10, true}, Case{0, -1, true}}) {
    Wallet(c.balance);
    EXPECT_EQ(diamonds.IsEnough(c.asked), c.enough) << c.balance << " for " << c.asked;
  }
}

TEST_F(Diamonds, ExactlyTheFirstPriceLeavesAnEmptyWallet) {
  Wallet(10);
  ASSERT_TRUE(diamonds.IsEnough(diamonds.CalCostDiamondRetry()));
  diamonds.SetUseDiamondRetry();
  EXPECT_EQ(GD::CurDiamond, 0);
  EXPECT_FALSE(diamonds.IsEnough(diamonds.CalCostDiamondRetry()));
}

// ---- Offline diamonds for a video ----

TEST_F(Diamonds, TheVideoRewardWaitsThirtyMinutesAfterATake) {
  // With no take stored the stamp is 0, long past, and there is nothing to wait for.
  EXPECT_TRUE(diamonds.IsCanGotShowVideoReward());
  EXPECT_EQ(diamonds.RemainGetShowVideoRewardTime(), 0);

  diamonds.DoGotShowVideoReward();
  EXPECT_EQ(GD::CurDiamond, 10);
  EXPECT_EQ(store.GetString("GotShowVideoRewardTime"), std::to_string(kNow));
  EXPECT_EQ(diamonds.RemainGetShowVideoRewardTime(), kCoolDown);

  // At exactly thirty minutes the remaining time is already 0 but the reward is still locked; it
  // opens one millisecond later. Zero remaining therefore does not by itself mean that a take will
  // pay.
  clock->Set(kNow + kCoolDown);
  EXPECT_FALSE(diamonds.IsCanGotShowVideoReward());
  EXPECT_EQ(diamonds.RemainGetShowVideoRewardTime(), 0);
  diamonds.DoGotShowVideoReward();
  EXPECT_EQ(GD::CurDiamond, 10) << "no diamonds inside the cool-down";
  // A refused take must not move the stamp, or repeated tries would push the end of the wait
  // further away.
  EXPECT_EQ(store.GetString("GotShowVideoRewardTime"), std::to_string(kNow));

  clock->Set(kNow + kCoolDown + 1);
  EXPECT_TRUE(diamonds.IsCanGotShowVideoReward());
  diamonds.DoGotShowVideoReward();
  EXPECT_EQ(GD::CurDiamond, 20);
  EXPECT_EQ(diamonds.GotShowVideoRewardTime, kNow + kCoolDown + 1);
}

TEST_F(Diamonds, AClockSetBackBeforeTheTakeLengthensTheWait) {
  diamonds.DoGotShowVideoReward();
  clock->Set(kNow - 3'600'000);
  EXPECT_FALSE(diamonds.IsCanGotShowVideoReward());
  // The wait is the stamp plus the cool-down minus the current time: one hour back plus thirty
  // minutes gives 5,400,000 ms.
  EXPECT_EQ(diamonds.RemainGetShowVideoRewardTime(), 3'600'000 + kCoolDown);
  clock->Set(kNow + kCoolDown + 1);
  EXPECT_TRUE(diamonds.IsCanGotShowVideoReward());
}

TEST_F(Diamonds, TheCoolDownRunsOnUtcThroughZoneChangesAndTheFiveOClockDayStart) {
  // Taken at 04:50 local time; the game day starts at 05:00 and the zone moves by nine hours.
  clock->SetTimeZone(std::make_unique<engine::FixedOffsetTimeZone>(8 * 3600));
  clock->Set(engine::DateTime::Of(2026, 6, 1, 4, 50));
  const int64_t taken = clock->UtcMillis();
  diamonds.DoGotShowVideoReward();

  // Twenty of the thirty minutes have passed, so ten remain.
  clock->Set(engine::DateTime::Of(2026, 6, 1, 5, 10));
  EXPECT_FALSE(diamonds.IsCanGotShowVideoReward()) << "a new game day does not end the cool-down";
  EXPECT_EQ(diamonds.RemainGetShowVideoRewardTime(), 10 * 60'000);

  // Going from UTC+8 to UTC-1 changes the local time but not the instant, so the remaining time
  // must stay the same.
  clock->SetTimeZone(std::make_unique<engine::FixedOffsetTimeZone>(-1 * 3600));
  EXPECT_EQ(diamonds.RemainGetShowVideoRewardTime(), 10 * 60'000);
  clock->Set(taken + kCoolDown + 1);
  EXPECT_TRUE(diamonds.IsCanGotShowVideoReward());
}

TEST_F(Diamonds, AStoredTakeSurvivesARelaunch) {
  diamonds.DoGotShowVideoReward();
  // Both the manager and the global data are dropped, so the stamp can come back only from the
  // store through InitStoredState.
  Singletons::ResetAll();
  GD::ResetToDefaults();
  InitStoredState();
  EXPECT_EQ(DiamondManager::Instance().GotShowVideoRewardTime, kNow);
  EXPECT_FALSE(DiamondManager::Instance().IsCanGotShowVideoReward());
}

TEST_F(Diamonds, AnUnreadableOrNegativeStoredTakeReadsAsNever) {
  // "12x" must not be read as 12, and the twenty-digit number does not fit in int64_t. Each case
  // reads as 0, which leaves the reward open.
  for (const char* stored : {"abc", "", "12x", "-5", "99999999999999999999"}) {
    store.SetString("GotShowVideoRewardTime", stored);
    Singletons::ResetAll();
    // A new capture for each value, so every case has to log its own message.
    engine::log::Capture log;
    InitStoredState();
    DiamondManager& loaded = DiamondManager::Instance();
    EXPECT_EQ(loaded.GotShowVideoRewardTime, 0) << stored;
    EXPECT_TRUE(loaded.IsCanGotShowVideoReward()) << stored;
    EXPECT_TRUE(log.Contains("GotShowVideoRewardTime")) << stored;
  }
}

TEST_F(Diamonds, AStampAtTheEndOfTimeLocksWithoutOverflow) {
  // Adding the cool-down to this stamp would overflow int64_t. With the clock at INT64_MIN the
  // difference is too large as well and is held at INT64_MAX.
  diamonds.InitGotVideoReward(INT64_MAX - 5);
  EXPECT_FALSE(diamonds.IsCanGotShowVideoReward());
  EXPECT_GT(diamonds.RemainGetShowVideoRewardTime(), 0);
  clock->Set(INT64_MIN);
  EXPECT_EQ(diamonds.RemainGetShowVideoRewardTime(), INT64_MAX);
}

// ---- Rewards and spending ----

TEST_F(Diamonds, RewardsAddTheirAmountsToTheWallet) {
  Wallet(5);
  EXPECT_EQ(diamonds.ShareDiamond(), 10);
  EXPECT_EQ(GD::CurDiamond, 15);
  // The share gave 10 and this gives 100: 5 + 10 + 100 = 115.
  diamonds.VipFreeDiamond();
  EXPECT_EQ(GD::CurDiamond, 115);
  EXPECT_EQ(store.GetFloat("CurDiamond"), 115);
}

TEST_F(Diamonds, SpendingTakesOnlyWhatTheBalanceCovers) {
  struct Case {
    int spend;
    bool spent;
    float left;
  };
  // The whole balance may be spent, one more is refused, and a negative amount is refused instead
  // of adding diamonds. A refusal sends no SET_DIAMOND.
  for (const Case c : {Case{20, true, 30}, Case{50, true, 0}, Case{51, false, 50}, Case{-5, false, 50}}) {
    Wallet(50);
    trace.Clear();
    EXPECT_EQ(diamonds.ComsumeDiamond(c.spend), c.spent) << c.spend;
    EXPECT_EQ(GD::CurDiamond, c.left) << c.spend;
    EXPECT_EQ(trace.Has("send SET_DIAMOND"), c.spent) << c.spend;
  }
}

// ---- Exchange for coins ----

TEST_F(Diamonds, TheExchangeIsATenthOfTheFirePowerPriceRoundedUp) {
  UseTables({FirePowerCosting("1234")});
  struct Case {
    int diamonds;
    float coins;
  };
  // Rounding comes after the multiplication: 3 x 123.4 = 370.2 becomes 371, whereas three single
  // diamonds at 124 would give 372. Zero and negative amounts give no coins.
  for (const Case c : {Case{3, 371}, Case{1, 124}, Case{10, 1234}, Case{0, 0}, Case{-2, 0}}) {
    EXPECT_EQ(diamonds.CalDiamondExchangeGold(c.diamonds), c.coins) << c.diamonds;
  }
}

TEST_F(Diamonds, TheExchangeMultipliesInSinglePrecision) {
  // 1000 x 0.1f is 100.0000015 in double, which would round up to 101.
  UseTables({FirePowerCosting("1000")});
  EXPECT_EQ(diamonds.CalDiamondExchangeGold(1), 100);
}

TEST_F(Diamonds, TheExchangeReadsTheFirePowerRowOfTheCurrentLevelHeldToTheTable) {
  UseTables({FirePowerCosting("100"), FirePowerCosting("2K")});
  GD::FirePowerLevel = 0;
  EXPECT_EQ(diamonds.CalDiamondExchangeGold(1), 10);
  GD::FirePowerLevel = 7;
  EXPECT_EQ(diamonds.CalDiamondExchangeGold(1), 200);
  // Level 7 is past the two rows, so the price came from the last one, 2K / 10 = 200. The lookup
  // also writes the corrected level back to the global data.
  EXPECT_EQ(GD::FirePowerLevel, 1);
}

TEST_F(Diamonds, AnExchangeTakesTheDiamondsBeforeItAddsTheCoins) {
  UseTables({FirePowerCosting("1234")});
  Wallet(5);
  GD::CurCoin = 29;
  ASSERT_TRUE(diamonds.DiamondExchangeGold(3));
  EXPECT_EQ(GD::CurDiamond, 2);
  // The 3 diamonds are worth 371 coins, added to the 29 already there.
  EXPECT_EQ(GD::CurCoin, 400);
  EXPECT_THAT(trace.lines(), ElementsAre("send SET_DIAMOND", "send SET_COIN"));
}

TEST_F(Diamonds, AnExchangeBeyondTheBalanceChangesNothing) {
  UseTables({FirePowerCosting("1234")});
  // 3 is more than the 2 in the wallet, and -1 would otherwise add a diamond. Both are refused
  // before either balance changes.
  for (const int asked : {3, -1}) {
    Wallet(2);
    GD::CurCoin = 29;
    EXPECT_FALSE(diamonds.DiamondExchangeGold(asked)) << asked;
    EXPECT_EQ(GD::CurDiamond, 2);
    EXPECT_EQ(GD::CurCoin, 29);
  }
  EXPECT_THAT(trace.lines(), ::testing::IsEmpty());
}

}  // namespace
}  // namespace drovelGame::testing
