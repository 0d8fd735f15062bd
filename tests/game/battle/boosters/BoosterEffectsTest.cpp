/*
 * Runs each booster in a live level and checks what it changes while it lasts and what it puts
 * back at the end: the factors in the booster state, the gun, the shield, the push wave and the
 * HUD callbacks. Use starts the effect, and world time carries it to its end unless Pause or
 * EndAllEffects steps in. Most step lengths sit just before or just after the booster's time in
 * the fixture's table. The last test builds its own state without a world, to show that no effect
 * starts there.
 */
#include "game/battle/effects/EffectBehaviour.h"
#include "tests/game/battle/boosters/BoostersFixture.h"

namespace drovelGame::testing {
namespace {

using BoosterEffect = BoostersFixture;

// A factor of the stored booster state, read as a float.
struct FactorCase {
  const char* name;
  BattleItemManager::BattleItemIdType id;
  // Turns an int, bool or float member into a float, so that one test body serves every factor.
  float (*read)(const BattleItemPrefsData&);
  float during;
  float after;
};

class BoosterFactor : public BoostersFixture, public ::testing::WithParamInterface<FactorCase> {};

// The time comes from the booster that started, so the test follows the table: 15 + 0.1 s for the
// damage booster, 10 + 0.1 s for the virus speed.
TEST_P(BoosterFactor, HoldsOnlyWhileTheEffectRuns) {
  const FactorCase& c = GetParam();
  Own(c.id, 1);
  ASSERT_TRUE(Use(c.id));
  EXPECT_FLOAT_EQ(c.read(data()), c.during);
  world.StepSeconds(static_cast<float>(started()->ItemTime) + 0.1f);
  EXPECT_FLOAT_EQ(c.read(data()), c.after);
}

// `after` is the value that changes nothing: 1 for a multiplier, 0 for an added amount or a
// switched-off flag. One booster may set two values, so its id can appear twice.
INSTANTIATE_TEST_SUITE_P(
    Kinds, BoosterFactor,
    ::testing::Values(
        FactorCase{"DamageFactor", BattleItemManager::BattleItemIdType::EnhanceBulletDamage,
                   [](const BattleItemPrefsData& d) { return static_cast<float>(d.BattleEnhanceBulletDamageFactor); },
                   2, 1},
        FactorCase{"EnhancedBullets", BattleItemManager::BattleItemIdType::EnhanceBulletDamage,
                   [](const BattleItemPrefsData& d) { return d.BattleIsPlayerBulletEnhanced ? 1.f : 0.f; }, 1, 0},
        FactorCase{"ExtraFireCount", BattleItemManager::BattleItemIdType::FastFireRate,
                   [](const BattleItemPrefsData& d) { return static_cast<float>(d.BattleItemAddfirespeed); }, 50, 0},
        FactorCase{"FireCountTimes", BattleItemManager::BattleItemIdType::FastFireRate,
                   [](const BattleItemPrefsData& d) { return static_cast<float>(d.BattleItemBullettimes); }, 2, 1},
        FactorCase{"VirusSpeed", BattleItemManager::BattleItemIdType::WeakenVenom,
                   [](const BattleItemPrefsData& d) { return d.BattleItemWeakenVenomSpeedFactor; }, 0.2f, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoosterEffect, FastFireSwitchesTheGunAndBackToTheNormalGun) {
  Own(Id::FastFireRate, 1);
  ASSERT_TRUE(Use(Id::FastFireRate));
  // Each gun change spawns a shot, so the last spawned one tells which gun the craft holds.
  EXPECT_EQ(shots.spawned.back().Type, ShooterType::Super);
  EXPECT_EQ(player.fireLoopCount(), 1);  // the new gun fires at once

  world.StepSeconds(12.1f);
  EXPECT_EQ(shots.spawned.back().Type, ShooterType::Change);
  // No finger on the screen: the normal gun waits for the next touch.
  EXPECT_EQ(player.fireLoopCount(), 0);
}

TEST_F(BoosterEffect, FastFireEndingWithTheFingerDownKeepsShooting) {
  Own(Id::FastFireRate, 1);
  // The finger stays down past the booster's end at 12 s, so the normal gun has to start firing
  // without a new touch.
  Press(0, -2.5f);
  ASSERT_TRUE(Use(Id::FastFireRate));
  world.StepSeconds(12.1f);
  EXPECT_EQ(shots.spawned.back().Type, ShooterType::Change);
  EXPECT_EQ(player.fireLoopCount(), 1);
}

TEST_F(BoosterEffect, FastFireEndingFirstLeavesThePickupsFastGun) {
  Own(Id::FastFireRate, 1);
  GD::Addfirespeed = 30;  // the fast-fire pickup runs
  ASSERT_TRUE(Use(Id::FastFireRate));
  world.StepSeconds(12.1f);
  // The pickup's 30 is still set when the booster ends, so the gun stays Super; only the booster's
  // own values go back to 0 and 1.
  EXPECT_EQ(shots.spawned.back().Type, ShooterType::Super);
  EXPECT_EQ(data().BattleItemAddfirespeed, 0);
  EXPECT_EQ(data().BattleItemBullettimes, 1);
}

TEST_F(BoosterEffect, ShieldProtectsTheCraftForItsTime) {
  Own(Id::InvincibleShield, 1);
  ASSERT_TRUE(Use(Id::InvincibleShield));
  world.StepSeconds(7.9f);
  // IsHurt is true while the shield protects the craft, the reverse of what the name suggests.
  EXPECT_TRUE(GD::IsHurt);
  EXPECT_TRUE(player.shield()->activeSelf());
  world.StepSeconds(0.2f);
  EXPECT_FALSE(GD::IsHurt);
  EXPECT_FALSE(player.shield()->activeSelf());
}

TEST_F(BoosterEffect, PushWaveRisesFromTheCraft) {
  Own(Id::RelivePower, 2);
  player.transform().SetLocalPosition({1.5f, -3, 0});
  ASSERT_TRUE(Use(Id::RelivePower));
  auto waves = UIViewManager::Instance()
                   .GetLayerTran(UIViewManager::LAYER_SPRITE)
                   ->gameObject()
                   .GetComponentsInChildren<EffectBehaviour>(true);
  ASSERT_EQ(waves.size(), 1u);
  EXPECT_EQ(waves[0]->effectOrder, "ImpactWave");
  EXPECT_NEAR(waves[0]->transform().localPosition().x, 1.5f, 1e-5);
  // The wave starts half a unit above the craft: -3 + 0.5 = -2.5.
  EXPECT_NEAR(waves[0]->transform().localPosition().y, -2.5f, 1e-5);

  world.StepSeconds(3.1f);
  EXPECT_EQ(lines.back(), "timeout 5");
  EXPECT_TRUE(Use(Id::RelivePower));
}

TEST_F(BoosterEffect, HudCallbacksFollowTheTimeAndAreDroppedAtTheNextUse) {
  Own(Id::WeakenVenom, 2);
  ASSERT_TRUE(Use(Id::WeakenVenom));
  BattleItemBase& booster = *started();
  float lastElapsed = -1;
  float lastDuration = 0;
  int timeOuts = 0;
  // The callbacks are set after the start because each use drops those it finds; a HUD has to
  // attach them again every time.
  booster.ActionItemCountDownUpdate = [&](float elapsed, float duration) {
    lastElapsed = elapsed;
    lastDuration = duration;
  };
  booster.ActionItemTimeOut = [&] { ++timeOuts; };

  world.StepSeconds(4);
  EXPECT_NEAR(lastElapsed, 4, 0.05f);
  EXPECT_EQ(lastDuration, 10);
  world.StepSeconds(6.1f);
  // The last update reports exactly the duration, though 10.1 s have been stepped, so a countdown
  // bar ends full.
  EXPECT_EQ(lastElapsed, 10);
  EXPECT_EQ(timeOuts, 1);

  ASSERT_TRUE(Use(Id::WeakenVenom));
  EXPECT_FALSE(booster.ActionItemCountDownUpdate);
  EXPECT_FALSE(booster.ActionItemTimeOut);
}

TEST_F(BoosterEffect, TimeRunsThroughTheBattlesPauseAtTheScaledRate) {
  Own(Id::EnhanceBulletDamage, 1);
  ASSERT_TRUE(Use(Id::EnhanceBulletDamage));
  GD::IsGamePause = true;
  world.time().timeScale = 0.1f;  // the finger is off the screen
  world.StepSeconds(100);
  EXPECT_EQ(data().BattleEnhanceBulletDamageFactor, 2);  // 10 s of game time so far
  // 60 s at a scale of 0.1 add 6 s, 16 s in all, which is past the booster's 15 s. IsGamePause
  // stays true throughout and does not hold the time back.
  world.StepSeconds(60);
  EXPECT_EQ(data().BattleEnhanceBulletDamageFactor, 1);
}

TEST_F(BoosterEffect, PauseAndContinueFreezeTheRemainingTime) {
  Own(Id::WeakenVenom, 1);
  ASSERT_TRUE(Use(Id::WeakenVenom));
  world.StepSeconds(4);
  started()->Pause();
  world.StepSeconds(30);
  EXPECT_EQ(started()->CurrentBattleItemState, BattleItemBase::BattleItemState::InUse);
  started()->Continue();
  // Only running time counts: 4 + 5.9 = 9.9 s of the 10 s, whatever the 30 s of pause; the next
  // 0.2 s ends it.
  world.StepSeconds(5.9f);
  EXPECT_EQ(data().BattleItemWeakenVenomSpeedFactor, 0.2f);
  world.StepSeconds(0.2f);
  EXPECT_EQ(data().BattleItemWeakenVenomSpeedFactor, 1);
}

TEST_F(BoosterEffect, TheLevelsEndEndsEveryRunningBooster) {
  // Started in the order 4, 1, 3, while the time-outs below are expected in id order: 1, 3, 4.
  for (Id id : {Id::InvincibleShield, Id::EnhanceBulletDamage, Id::WeakenVenom}) {
    Own(id, 1);
    ASSERT_TRUE(Use(id));
  }
  // Shorter than the shortest of the three times, 8 s, so all three are still running when they
  // are ended together.
  world.StepSeconds(2);
  GD::GameState = GameState::Result;
  PlayerManager::Instance().PauseLeader(false, false);
  // Drops the start notices, so that what follows holds only the time-outs.
  lines.clear();
  manager().EndAllEffects();
  EXPECT_FALSE(GD::IsHurt);
  EXPECT_FALSE(player.shield()->activeSelf());
  EXPECT_EQ(data().BattleEnhanceBulletDamageFactor, 1);
  EXPECT_EQ(data().BattleItemWeakenVenomSpeedFactor, 1);
  EXPECT_EQ(lines, (std::vector<std::string>{"timeout 1", "timeout 3", "timeout 4"}));
  // Nothing runs on to end a second time.
  world.StepSeconds(30);
  EXPECT_EQ(lines.size(), 3u);
  for (Id id : {Id::InvincibleShield, Id::EnhanceBulletDamage, Id::WeakenVenom}) {
    EXPECT_TRUE(manager().CheckItemStateReady(static_cast<int>(id)));
  }
}

// Without a scene there is no timer to end an effect: the booster stays ready and keeps its stock.
TEST(BoosterWithoutScene, DoesNotStart) {
  // A plain TEST has no fixture and so no world member; the singletons, table, globals and store
  // are set up and put back by hand.
  Singletons::ResetAll();
  GameGlobalData::ResetToDefaults();
  engine::KeyValueStore store{":memory:"};
  PlayerPrefs::Use(&store);
  // The table and the store must be in place before InitLoadData, which reads a count for each
  // table id.
  GameJson::Instance().BattleItemJson.Assign({{3, "weaken", 10, 20, "Weaken virus"}});
  GameGlobalData::BattleItemData = std::make_unique<BattleItemPrefsData>();
  GameGlobalData::BattleItemData->InitLoadData();
  GameGlobalData::BattleItemData->SaveOwnBattleItem(3, 1);
  // Being in battle with one owned rules out the other grounds for refusal, which leaves the
  // missing world.
  GameGlobalData::GameState = GameState::Gaming;
  ASSERT_EQ(engine::World::Current(), nullptr);
  EXPECT_FALSE(BattleItemManager::Instance().ConsumeItem(3));
  EXPECT_EQ(GameGlobalData::BattleItemData->GetOwnBattleItem(3), 1);
  EXPECT_EQ(GameGlobalData::BattleItemData->BattleItemWeakenVenomSpeedFactor, 1);
  EXPECT_TRUE(BattleItemManager::Instance().CheckItemStateReady(3));
  Singletons::ResetAll();
  GameJson::Instance().Reset();
  GameGlobalData::ResetToDefaults();
  // The store is local to this test, so PlayerPrefs must let go of its pointer before the function
  // returns.
  PlayerPrefs::Use(nullptr);
}

}  // namespace
}  // namespace drovelGame::testing
