/*
 * Checks what a touched pickup does to the game during its effect and that the change is undone
 * afterwards. Touch drops a pickup on the craft and runs one frame, which starts the effect;
 * stepping 6.1 s then passes its 6 s end. The results are read from the shared GameGlobalData
 * values, the craft and the recorded shots. Since those values are shared, a case must let its
 * effect run out before the next one starts.
 */
#include "game/battle/ItemExpandVenom.h"
#include "game/battle/items/ItemEnhanceBulletDamage.h"
#include "game/core/BattleItemPrefsData.h"
#include "tests/game/battle/items/PickupFixture.h"

#include <functional>

namespace drovelGame::testing {
namespace {

using GD = GameGlobalData;

class PickupEffectsTest : public PickupFixture {};

// One row of the switch table: the pickup to touch, the value to read and what it must be during
// the effect. The value is read as a float so that counts, factors and flags fit one table; a flag
// gives 1 or 0.
struct SwitchCase {
  const char* name;
  CoinManager::Type type;
  std::function<float()> read;
  float during;
};

// The switches the viruses, the guns and the bullets read, set at the touch and put back at the
// end of the effect.
TEST_F(PickupEffectsTest, EachKindSetsItsSwitchForTheEffectOnly) {
  // A kind that sets two values has two rows, and each row touches a pickup of its own.
  const SwitchCase cases[] = {
      {"weaken", CoinManager::WeakenVenom, [] { return GD::WeakenVenomSpeedFactor; }, 0.2f},
      {"fast fire count", CoinManager::FastFireRate, [] { return static_cast<float>(GD::Addfirespeed); }, 50},
      {"fast fire times", CoinManager::FastFireRate, [] { return static_cast<float>(GD::Bullettimes); }, 2},
      {"damage", CoinManager::EnhanceBulletDamage, [] { return GD::EnhanceBulletDamageFactor; }, 2},
      {"damage flag", CoinManager::EnhanceBulletDamage, [] { return GD::IsPlayerBulletEnhanced ? 1.f : 0.f; }, 1},
      {"coin bullet", CoinManager::CoinBullet, [] { return GD::IsPlayerCoinBullet ? 1.f : 0.f; }, 1},
      {"enhance", CoinManager::EnhanceVenom, [] { return GD::EnhanceVenomSpeedFactor; }, 1.5f},
      {"expand", CoinManager::ExpandVenom, [] { return GD::ExpandVenomScaleFactor; }, 1.5f},
  };
  Player& craft = Craft();
  for (const SwitchCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The value before the touch is the one expected afterwards, so the table needs no column for
    // defaults.
    const float before = c.read();
    Touch(c.type, craft);
    EXPECT_FLOAT_EQ(c.read(), c.during);
    world.StepSeconds(6.1);
    EXPECT_FLOAT_EQ(c.read(), before);
  }
}

TEST_F(PickupEffectsTest, TheCraftShowsItsCoinSignAndSlowsDownWhileTheirEffectsRun) {
  Player& craft = Craft();
  Touch(CoinManager::CoinBullet, craft);
  Touch(CoinManager::SlowPlayer, craft);
  // The steering speed eases to its new value.
  world.StepSeconds(3);
  EXPECT_TRUE(craft.coinBulletCoin->activeSelf());
  EXPECT_NEAR(craft.approachSpeed(), Player::NORMAL_APPROACH_SPEED * 0.07f, 0.5f);
  // 6.1 s after the touch both effects are over. The sign goes at once, but the speed has to ease
  // back, so it is checked 3 s later.
  world.StepSeconds(3.1);
  EXPECT_FALSE(craft.coinBulletCoin->activeSelf());
  world.StepSeconds(3);
  EXPECT_NEAR(craft.approachSpeed(), Player::NORMAL_APPROACH_SPEED, 1);
}

TEST_F(PickupEffectsTest, TheExpandPickupTellsEveryVirusAtItsStartAndEnd) {
  std::vector<float> heard;
  // The listener writes to a local vector while the event is static, so it must be removed before
  // the test returns. Reading the factor inside it shows the order: at the end the factor is
  // already back at 1 when the event is raised.
  const auto id = ItemExpandVenom::EventOnGetExpandVenomItem.Add([&] { heard.push_back(GD::ExpandVenomScaleFactor); });
  Player& craft = Craft();
  Touch(CoinManager::ExpandVenom, craft);
  world.StepSeconds(6.1);
  ItemExpandVenom::EventOnGetExpandVenomItem.Remove(id);
  EXPECT_EQ(heard, (std::vector<float>{1.5f, 1}));
}

TEST_F(PickupEffectsTest, FastFireEndsOnTheSuperGunOnlyWhileTheBoosterRuns) {
  struct Case {
    const char* name;
    int booster;  // the booster's extra fire count
    bool fingerDown;
    ShooterType after;
    bool firesAfter;
  };
  const Case cases[] = {
      {"booster runs", 50, false, ShooterType::Super, true},
      {"no booster, finger down", 0, true, ShooterType::Change, true},
      {"no booster, finger up", 0, false, ShooterType::Change, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Fresh booster data for each case, so nothing carries over from the one before.
    GD::BattleItemData = std::make_unique<BattleItemPrefsData>();
    GD::BattleItemData->BattleItemAddfirespeed = c.booster;
    Player& craft = Craft();
    Press(0, -6);
    Touch(CoinManager::FastFireRate, craft);
    ASSERT_FALSE(shots.spawned.empty());
    EXPECT_EQ(shots.spawned.back().Type, ShooterType::Super);
    // One loop although the finger was already firing: the pickup must not start a second loop
    // beside it.
    EXPECT_EQ(craft.fireLoopCount(), 1);
    if (!c.fingerDown) {
      world.input().ReleaseFinger();
      world.StepFrames(1);
      // The effect runs on scaled time. With a lower scale after the release, 6.1 s would not
      // reach its end.
      world.time().timeScale = 1;
    }
    world.StepSeconds(6.1);
    // The shot log is not cleared between cases, so the last entry is the one that counts.
    EXPECT_EQ(shots.spawned.back().Type, c.after);
    EXPECT_EQ(craft.fireLoopCount(), c.firesAfter ? 1 : 0);
    if (c.fingerDown) Release();
    world.time().timeScale = 1;
  }
}

TEST_F(PickupEffectsTest, TheDamageMultiplierFallsWithFirePowerDownTo2Point1) {
  struct Case {
    int firePowerLevel;
    float mul;
  };
  // The multiplier is computed from the level alone, without any pickup. Levels 80 and 200 both
  // give 2.1, so it falls no further once it is there.
  for (const Case& c : {Case{0, 8}, Case{11, 7}, Case{23, 6}, Case{70, 3}, Case{80, 2.1f}, Case{200, 2.1f}}) {
    GD::FirePowerLevel = c.firePowerLevel;
    EXPECT_FLOAT_EQ(ItemEnhanceBulletDamage::GetFireMul(), c.mul) << c.firePowerLevel;
  }
}

}  // namespace
}  // namespace drovelGame::testing
