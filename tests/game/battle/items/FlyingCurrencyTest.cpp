/*
 * Follows coins and diamonds from spawn to landing. Most flights burst away from the start point
 * and then run to a counter, after which the item is dirty and back in its pool. Battle coins
 * carry a value and credit it when they land; the icons of FloatByCircle carry none, and a
 * completion callback on its own timer does the crediting. Balances and the coin target are static
 * fields of GameGlobalData, so a test that runs several cases clears the sum itself.
 */
#include "game/battle/items/FloatDiamond.h"
#include "tests/game/battle/items/ItemsFixture.h"

namespace drovelGame::testing {
namespace {

class FlyingCurrencyTest : public ItemsFixture {
 protected:
  // SpawnFloatCoin and SpawnCoinBulletCoin take no target, so it has to be in place before a test
  // spawns a coin.
  FlyingCurrencyTest() { GameGlobalData::CoinRecoverPos = kCounter; }

  static constexpr engine::Vec2 kCounter{3, 8};
};

TEST_F(FlyingCurrencyTest, BattleCoinLandsOnTheCounterAndCreditsOnce) {
  coins().SpawnFloatCoin(5, 1, {0, 0});
  ASSERT_EQ(CoinsInUse().size(), 1u);
  FloatGold& coin = *CoinsInUse()[0];
  EXPECT_EQ(&coin.transform().parent()->gameObject(), &layer(UIViewManager::LAYER_SPRITE).gameObject());

  // The burst of radius 2 ends after 0.25 s; nothing is credited in the air.
  world.StepSeconds(0.25);
  EXPECT_NEAR(Distance(coin.transform().localPosition(), {0, 0}), 2, 1e-3);
  EXPECT_EQ(GameGlobalData::CurGetCoin, 0);

  // From at most 2 units off the origin to (3, 8) at 10 units per second: landed within 1.1 s.
  float closest = 100;
  // The distance is read before each step because a landing coin is parked in that same frame. A
  // frame covers about 0.17 units, so the last reading in the air must be below 0.3. The longest
  // way is 8.54 + 2 units, about 1.06 s, which fits in 66 frames.
  for (int frame = 0; frame < 66 && !coin.IsDirty(); ++frame) {
    closest = Distance(coin.transform().localPosition(), kCounter);
    world.StepFrames(1);
  }
  EXPECT_LT(closest, 0.3f);
  EXPECT_TRUE(coin.IsDirty());
  EXPECT_TRUE(IsParked(coin));
  EXPECT_EQ(GameGlobalData::CurGetCoin, 5);
  EXPECT_EQ(Notices(Mediators::SET_TEMPCOIN), 1);
  EXPECT_EQ(Notices(Mediators::VIEW_GET_COIN_ANI), 1);

  // A parked coin must not pay or notify again.
  world.StepSeconds(2);
  EXPECT_EQ(GameGlobalData::CurGetCoin, 5);
  EXPECT_EQ(Notices(Mediators::VIEW_GET_COIN_ANI), 1);
}

TEST_F(FlyingCurrencyTest, BurstGoesAlongTheAngleCounterClockwiseFromUp) {
  struct Case {
    float angle;
    engine::Vec2 burstEnd;
  };
  // The burst ends at (x - r sin a, y + r cos a): from (1, 1) with radius 2, an angle of 90 gives
  // (-1, 1), which is to the left.
  for (const Case& c : {Case{0, {1, 3}}, Case{90, {-1, 1}}, Case{180, {1, -1}}, Case{270, {3, 1}}}) {
    SCOPED_TRACE(c.angle);
    auto* icon = pool().Spawn<FloatDiamond>(ResPath::FLOATDIAMOND, ResPath::FLOATDIAMOND);
    ASSERT_NE(icon, nullptr);
    icon->SetInit();
    icon->Moving({1, 1}, c.angle, 0, kCounter, 2, 0.25f);
    world.StepSeconds(0.25);
    const engine::Vec3 at = icon->transform().localPosition();
    EXPECT_NEAR(at.x, c.burstEnd.x, 1e-3);
    EXPECT_NEAR(at.y, c.burstEnd.y, 1e-3);
    // Lets the icon land, so the next case does not start with one still in flight.
    world.StepSeconds(2);
    EXPECT_TRUE(icon->IsDirty());
  }
}

TEST_F(FlyingCurrencyTest, VirusCoinsShareTheCount) {
  struct Case {
    float count;
    int coinIndex;
    bool coinBullet;
    size_t coins;
    int value;
  };
  // In the second row the share is tripled before it is truncated: 10 / 3 * 3 gives 10, where
  // truncating first would give 9. In the first row three coins of 3 pay 9, so the remainder is
  // lost. A count of zero, or no coins to share it, spawns nothing.
  const Case cases[] = {
      {10, 3, false, 3, 3},  // truncated share
      {10, 3, true, 3, 10},  // tripled while the coin bullet runs
      {0, 3, false, 0, 0},  {10, 0, false, 0, 0}, {10, -2, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.count << " over " << c.coinIndex << (c.coinBullet ? " coin bullet" : ""));
    GameGlobalData::CurGetCoin = 0;
    GameGlobalData::IsPlayerCoinBullet = c.coinBullet;
    coins().SpawnFloatCoin(c.count, c.coinIndex, {0, -2});
    const std::vector<FloatGold*> flying = CoinsInUse();
    ASSERT_EQ(flying.size(), c.coins);
    for (FloatGold* coin : flying) EXPECT_EQ(coin->count(), c.value);
    world.StepSeconds(3);
    EXPECT_TRUE(CoinsInUse().empty());
    EXPECT_EQ(GameGlobalData::CurGetCoin, static_cast<float>(c.coins) * static_cast<float>(c.value));
  }
}

TEST_F(FlyingCurrencyTest, VirusCoinsBurstAQuarterTurnApart) {
  coins().SpawnFloatCoin(4, 4, {0, 0});
  world.StepSeconds(0.25);
  std::vector<float> angles;
  for (FloatGold* coin : CoinsInUse()) {
    const engine::Vec3 at = coin->transform().localPosition();
    // Turns the offset back into the burst's convention, 0 for up and growing counter-clockwise.
    angles.push_back(std::atan2(-at.x, at.y) * 180 / 3.14159265f);
  }
  ASSERT_EQ(angles.size(), 4u);
  for (size_t i = 1; i < angles.size(); ++i) {
    // Compared with the first coin, whose own direction is left open. The remainder folds whole
    // turns away: with angles of -60 and -150 for coins 0 and 3, the difference less 270 is -360,
    // which counts as 0.
    EXPECT_NEAR(std::remainder(angles[i] - angles[0] - 90.0f * static_cast<float>(i), 360.0f), 0, 0.05f);
  }
}

TEST_F(FlyingCurrencyTest, CoinBulletCoinCurvesToTheCounterInHalfASecond) {
  // A coin worth nothing is not even taken from the pool.
  coins().SpawnCoinBulletCoin(0, {-3, 2});
  EXPECT_TRUE(pool().Items(ResPath::FLOATCOIN).empty());

  coins().SpawnCoinBulletCoin(7, {-3, 2});
  ASSERT_EQ(CoinsInUse().size(), 1u);
  FloatGold& coin = *CoinsInUse()[0];
  // The checks at 0.45 and 0.55 s bracket the half second of flight, and the value is paid only at
  // its end.
  world.StepSeconds(0.45);
  EXPECT_FALSE(coin.IsDirty());
  EXPECT_EQ(GameGlobalData::CurGetCoin, 0);
  world.StepSeconds(0.1);
  EXPECT_TRUE(coin.IsDirty());
  EXPECT_EQ(GameGlobalData::CurGetCoin, 7);
}

TEST_F(FlyingCurrencyTest, CoinsSlowDownWithTheGame) {
  world.time().timeScale = 0.1f;
  coins().SpawnFloatCoin(2, 1, {0, 0});
  // At a tenth of the speed, 3 s are 0.3 s of game time, barely past the burst; 13 s are 1.3 s,
  // enough to land.
  world.StepSeconds(3);
  EXPECT_EQ(CoinsInUse().size(), 1u);
  world.StepSeconds(10);
  EXPECT_TRUE(CoinsInUse().empty());
  EXPECT_EQ(GameGlobalData::CurGetCoin, 2);
}

// Called at a pass, on the way home and when a dialogue pauses the battle: coins in the air
// are left alone and still pay on landing.
TEST_F(FlyingCurrencyTest, PoolWideCallsLeaveCoinsInTheAir) {
  // Each coin is worth 3, so the final 6 needs both of them to pay.
  coins().SpawnFloatCoin(6, 2, {0, 0});
  pool().PauseAllItems();
  pool().CleanAllItems();
  world.StepSeconds(0.5);
  EXPECT_EQ(CoinsInUse().size(), 2u);
  pool().ContinueAllItems();
  world.StepSeconds(2);
  EXPECT_TRUE(CoinsInUse().empty());
  EXPECT_EQ(GameGlobalData::CurGetCoin, 6);
}

class RewardFlyInTest : public ItemsFixture {};

TEST_F(RewardFlyInTest, CoinIconsCreditNothingButEachTellsTheCounters) {
  int completions = 0;
  coins().FloatByCircle<FloatGold>(
      ResPath::FLOATCOIN, 20, {0, 0}, {-4, 8}, 0.25f, [&] { ++completions; },
      &layer(UIViewManager::LAYER_SPRITE_SHORT));
  EXPECT_EQ(CoinsInUse().size(), 20u);
  world.StepSeconds(3);
  EXPECT_TRUE(CoinsInUse().empty());
  // The coin notice comes once for each icon, the completion once for the whole group.
  EXPECT_EQ(Notices(Mediators::VIEW_GET_COIN_ANI), 20);
  EXPECT_EQ(Notices(Mediators::SET_TEMPCOIN), 0);
  EXPECT_EQ(GameGlobalData::CurGetCoin, 0);
  EXPECT_EQ(completions, 1);
}

TEST_F(RewardFlyInTest, TheScreenCreditsOnceOneSecondAfterTheStart) {
  // As a screen does: the reward is added in the completion, not when the icons land.
  const float before = GameGlobalData::CurDiamond;
  auto credit = [] { GameGlobalData::SetCurDiamond(GameGlobalData::CurDiamond + 30); };
  // The counter is placed 30 units away so that the icons are still flying when the completion
  // runs, which shows that the credit does not wait for a landing.
  coins().FloatByCircle<FloatDiamond>(ResPath::FLOATDIAMOND, 20, {0, 0}, {-4, 30}, 0.25f, credit,
                                      &layer(UIViewManager::LAYER_SPRITE_SHORT));
  world.StepSeconds(0.98);
  EXPECT_EQ(GameGlobalData::CurDiamond, before);
  world.StepSeconds(0.04);
  EXPECT_EQ(GameGlobalData::CurDiamond, before + 30);
  // The icons, 3 s from their counter, are still in the air; diamonds tell no coin counter.
  EXPECT_EQ(InUse(ResPath::FLOATDIAMOND).size(), 20u);
  // All icons have landed by now, and the balance has not moved again.
  world.StepSeconds(4);
  EXPECT_TRUE(InUse(ResPath::FLOATDIAMOND).empty());
  EXPECT_EQ(GameGlobalData::CurDiamond, before + 30);
  EXPECT_EQ(Notices(Mediators::VIEW_GET_COIN_ANI), 0);
}

TEST_F(RewardFlyInTest, IconsBurstEvenlyEachToItsOwnRadius) {
  coins().FloatByCircle<FloatDiamond>(ResPath::FLOATDIAMOND, 4, {1, -1}, {0, 9}, 0.25f, {},
                                      &layer(UIViewManager::LAYER_SPRITE_SHORT));
  world.StepSeconds(0.25);
  const std::vector<GameItem*> icons = InUse(ResPath::FLOATDIAMOND);
  ASSERT_EQ(icons.size(), 4u);
  // The icons are expected in spawn order, icon i at exactly 90 * i degrees: unlike the virus
  // coins, the first goes straight up. Offsets are taken from the origin (1, -1), hence the - 1
  // and + 1.
  for (size_t i = 0; i < icons.size(); ++i) {
    const engine::Vec3 at = icons[i]->transform().localPosition();
    const float radius = Distance(at, {1, -1});
    EXPECT_GE(radius, 2.5f - 1e-3f);
    EXPECT_LE(radius, 4.3f + 1e-3f);
    const float angle = std::atan2(-(at.x - 1), at.y + 1) * 180 / 3.14159265f;
    EXPECT_NEAR(std::remainder(angle - 90.0f * static_cast<float>(i), 360.0f), 0, 0.05f);
  }
}

TEST_F(RewardFlyInTest, NoIconsStillCompletes) {
  int completions = 0;
  coins().FloatByCircle<FloatGold>(
      ResPath::FLOATCOIN, 0, {0, 0}, {0, 0}, 0.25f, [&] { ++completions; }, nullptr);
  // With nothing to land, the completion still comes from the one-second timer.
  world.StepSeconds(1.02);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(pool().Items(ResPath::FLOATCOIN).empty());
}

// Without a scene no icon can fly, but the reward the completion credits still arrives.
TEST(RewardFlyInWithoutScene, StillCompletesAtOnce) {
  ASSERT_EQ(engine::World::Current(), nullptr);
  engine::log::Capture log;
  int completions = 0;
  CoinManager::Instance().FloatByCircle<FloatGold>(
      ResPath::FLOATCOIN, 20, {0, 0}, {0, 9}, 0.25f, [&] { ++completions; }, nullptr);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(log.Contains("FloatByCircle without a world:GameObject/Item/FloatCoin"));
  // No fixture destructor clears the singletons this test created.
  Singletons::ResetAll();
}

}  // namespace
}  // namespace drovelGame::testing
