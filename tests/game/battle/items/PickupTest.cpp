/*
 * Follows a single pickup from its launch to its return to the pool. Untouched, it drifts for 10 s
 * and is recycled; touched during play, it is hidden, acts for 6 s and is recycled then. The pool,
 * the list of items in effect and the GameGlobalData factors are shared, so the tests check that
 * all of them agree at each stage. Many waits stop 0.1 s before or after a limit to pin down the
 * moment of a change.
 */
#include "engine/render/SpriteRenderer.h"
#include "game/battle/items/ItemTest.h"
#include "tests/game/battle/items/PickupFixture.h"

#include <cmath>

namespace drovelGame::testing {
namespace {

using GD = GameGlobalData;

class PickupTest : public PickupFixture {
 protected:
  // Blinking switches the renderer of the child named Icon, not the pickup object, which stays
  // active and can still be touched.
  static bool IconShown(ItemBase& pickup) {
    auto* icon = pickup.transform().Find("Icon")->gameObject().GetComponent<engine::SpriteRenderer>();
    return icon->enabled();
  }
};

TEST_F(PickupTest, AnUntouchedPickupShowsFor7sBlinksFor3sAndIsRecycledAt10s) {
  // Slow motion between 2 and 5 s of its life: the life runs on scaled time.
  ItemBase* pickup = Drop(CoinManager::WeakenVenom, {0, 5}, {1, 0});
  ASSERT_NE(pickup, nullptr);
  world.StepSeconds(2);
  world.time().timeScale = 0.1f;
  world.StepSeconds(30);  // 3 scaled seconds
  world.time().timeScale = 1;
  // 2 + 3 + 1.9 = 6.9 scaled seconds, just before the blinking starts.
  world.StepSeconds(1.9);
  EXPECT_TRUE(IconShown(*pickup));
  EXPECT_FALSE(pickup->IsDirty());

  // The last 3 s: 0.17 s shown, 0.17 s hidden.
  int shown = 0;
  int hidden = 0;
  int changes = 0;
  bool last = IconShown(*pickup);
  // At 60 frames a second, 170 frames are about 2.83 s and lead to 9.73 s, still short of the end.
  // Phases of 0.17 s give about 16 changes in that time.
  for (int frame = 0; frame < 170; ++frame) {
    world.StepFrames(1);
    const bool now = IconShown(*pickup);
    (now ? shown : hidden) += 1;
    if (now != last) ++changes;
    last = now;
  }
  EXPECT_GT(changes, 14);
  EXPECT_NEAR(shown, hidden, 12);
  EXPECT_FALSE(pickup->IsDirty());

  // Passes 10 s, about 10.03 by the same count.
  world.StepSeconds(0.3);
  EXPECT_TRUE(pickup->IsDirty());
  EXPECT_TRUE(IsParked(*pickup));
  EXPECT_FALSE(pickup->gameObject().activeSelf());
}

TEST_F(PickupTest, TheDurationOffsetLengthensLifeAndEffect) {
  ItemBase* pickup = Drop(CoinManager::WeakenVenom, {0, 5}, {1, 0});
  // Set after the launch, and still counted: 10 + 2 = 12 s of life and 6 + 2 = 8 s of effect.
  pickup->DurationOffset = 2;
  EXPECT_FLOAT_EQ(pickup->LifeDuration(), 12);
  EXPECT_FLOAT_EQ(pickup->EffectDuration(), 8);
}

TEST_F(PickupTest, ATouchStartsTheEffectHidesThePickupAndCountsIt) {
  Player& craft = Craft();
  ItemBase* pickup = Touch(CoinManager::WeakenVenom, craft);
  ASSERT_NE(pickup, nullptr);
  EXPECT_TRUE(pickup->isAffectingPlayer());
  // Hidden but not free. The object still runs its effect, so the pool must not hand it out for
  // another drop.
  EXPECT_FALSE(pickup->IsDirty());
  EXPECT_FALSE(pickup->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(GD::WeakenVenomSpeedFactor, 0.2f);
  EXPECT_EQ(gains, 1);
  EXPECT_EQ(GD::ItemsInCurrentLevel, std::vector<CoinManager::Type>{CoinManager::WeakenVenom});
  EXPECT_EQ(tasks[DailyTaskType::GetItem_20], 1);
  ASSERT_EQ(PlayerManager::Instance().ItemsInEffect.size(), 1u);

  // The effect's 6 s, and its life timer no longer runs.
  world.StepSeconds(5.9);
  EXPECT_FLOAT_EQ(GD::WeakenVenomSpeedFactor, 0.2f);
  world.StepSeconds(0.2);
  EXPECT_FLOAT_EQ(GD::WeakenVenomSpeedFactor, 1);
  EXPECT_TRUE(pickup->IsDirty());
  EXPECT_TRUE(PlayerManager::Instance().ItemsInEffect.empty());
}

TEST_F(PickupTest, TheHudFollowsTheCountDownAndTheEnd) {
  Player& craft = Craft();
  ItemBase* pickup = Touch(CoinManager::EnhanceBulletDamage, craft);
  std::vector<std::pair<float, float>> updates;
  int timeOuts = 0;
  pickup->EventItemCountDownUpdate->Add(
      [&](float elapsed, float duration) { updates.emplace_back(elapsed, duration); });
  pickup->EventItemTimeOut->Add([&] { ++timeOuts; });
  world.time().timeScale = 0.5f;
  // 2 s at half speed are 1 scaled second. The 5.1 s at full speed below bring the effect to 6.1,
  // just past its end.
  world.StepSeconds(2);
  ASSERT_FALSE(updates.empty());
  EXPECT_NEAR(updates.back().first, 1, 0.05);  // scaled seconds
  EXPECT_FLOAT_EQ(updates.back().second, 6);
  world.time().timeScale = 1;
  world.StepSeconds(5.1);
  EXPECT_EQ(timeOuts, 1);
  // Recycled: the HUD's listeners are gone.
  EXPECT_EQ(pickup->EventItemTimeOut->Count(), 0u);
  EXPECT_EQ(pickup->EventItemCountDownUpdate->Count(), 0u);
}

TEST_F(PickupTest, ASecondWeakenPickupExtendsTheRunningEffect) {
  Player& craft = Craft();
  ItemBase* first = Touch(CoinManager::WeakenVenom, craft);
  world.StepSeconds(4);
  ItemBase* second = Touch(CoinManager::WeakenVenom, craft);
  ASSERT_NE(second, first);
  // The second is recycled at once; the first runs 6 s from the second touch.
  EXPECT_TRUE(second->IsDirty());
  // The second touch is not announced to the HUD again, but it does count as an item of the level
  // and as task progress.
  EXPECT_EQ(gains, 1);
  EXPECT_EQ(GD::ItemsInCurrentLevel.size(), 2u);
  EXPECT_EQ(tasks[DailyTaskType::GetItem_20], 2);
  // The first effect began 4 s before the second touch and now ends at 4 + 6 = 10 s. This step
  // reaches 9.9 s, the next one 10.1 s.
  world.StepSeconds(5.9);
  EXPECT_TRUE(first->isAffectingPlayer());
  EXPECT_FLOAT_EQ(GD::WeakenVenomSpeedFactor, 0.2f);
  world.StepSeconds(0.2);
  EXPECT_FALSE(first->isAffectingPlayer());
  EXPECT_FLOAT_EQ(GD::WeakenVenomSpeedFactor, 1);
}

TEST_F(PickupTest, TouchesOutsidePlayOrByADestroyedCraftDoNothing) {
  struct Case {
    const char* name;
    GameState state;
    bool isDie;
  };
  const Case cases[] = {
      {"home", GameState::Main, false},
      {"passed", GameState::Pass, false},
      {"result", GameState::Result, false},
      {"craft destroyed", GameState::Gaming, true},
  };
  Player& craft = Craft();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // State and flag are set before the drop, because Touch also runs the frame in which the
    // contact happens.
    GD::GameState = c.state;
    GD::IsDie = c.isDie;
    ItemBase* pickup = Touch(CoinManager::WeakenVenom, craft);
    ASSERT_NE(pickup, nullptr);
    EXPECT_FALSE(pickup->isAffectingPlayer());
    EXPECT_TRUE(pickup->gameObject().activeSelf());
    // Frees the pickup so that it does not lie on the craft during the next case.
    pickup->Clean();
  }
  EXPECT_EQ(gains, 0);
  EXPECT_TRUE(GD::ItemsInCurrentLevel.empty());
  EXPECT_FLOAT_EQ(GD::WeakenVenomSpeedFactor, 1);
}

TEST_F(PickupTest, ADropHeadsByItsKind) {
  // A virus moving right and up.
  const engine::Vec2 heading = engine::Vec2{1, 1}.Normalized();
  for (int kind = CoinManager::WeakenVenom; kind <= CoinManager::ItemWingman; ++kind) {
    const auto type = static_cast<CoinManager::Type>(kind);
    SCOPED_TRACE(kind);
    // Read right after the launch, before any frame could bend the path. The heading is about
    // (0.71, 0.71), so a helpful kind starts from (-0.71, -1), which scaled to length 2.5 is about
    // (-1.44, -2.04).
    const engine::Vec3 v = Drop(type, {0, 0}, heading)->curMoveSpeed();
    // The three harmful kinds rise, all others fall.
    const bool harmful =
        type == CoinManager::SlowPlayer || type == CoinManager::EnhanceVenom || type == CoinManager::ExpandVenom;
    EXPECT_NEAR(v.xy().Length(), 2.5f, 1e-4f);
    EXPECT_LT(v.x, 0);
    EXPECT_EQ(v.y > 0, harmful);
    // The sideways part mirrored, the vertical part fixed at one unit before scaling.
    EXPECT_NEAR(v.x / std::fabs(v.y), -heading.x, 1e-4f);
  }
}

TEST_F(PickupTest, TheCraftsDropLeavesDownwardWithin60Degrees) {
  Craft({0, 0});
  bool left = false;
  bool right = false;
  for (int i = 0; i < 40; ++i) {
    PlayerManager::Instance().LeaderDropItems(CoinManager::CoinBullet);
    // No frame runs inside the loop, so no drop is touched or freed and the newest one is the drop
    // just made.
    const engine::Vec3 v = Newest(CoinManager::CoinBullet)->curMoveSpeed();
    EXPECT_NEAR(v.xy().Length(), 2.5f, 1e-4f);
    // The angle from straight down, positive to the right: (0, -2.5) gives 0 and (2.17, -1.25)
    // gives 60. The limits leave half a degree around -60 to 59.
    const float degrees = std::atan2(v.x, -v.y) * 180 / 3.14159265f;
    EXPECT_GE(degrees, -60.5f);
    EXPECT_LT(degrees, 59.5f);
    left = left || degrees < -20;
    right = right || degrees > 20;
  }
  // Without this, a drop that always fell straight down would pass the limits above.
  EXPECT_TRUE(left && right);
}

TEST_F(PickupTest, APickupBouncesOffTheWallsAndStaysOnTheField) {
  // The fixture's field has no walls, so the test brings them in.
  ASSERT_NE(world.Instantiate("GameObject/Wall/PlayWalls"), nullptr);
  // The play field brings the test-drop settings too, trying no pickup.
  ASSERT_NE(ItemTest::Instance(), nullptr);
  EXPECT_EQ(ItemTest::Instance()->TestItem, 0);
  // Toward the left wall and down: the sideways part of a virus moving right is mirrored.
  ItemBase* pickup = Drop(CoinManager::FastFireRate, {-4, 0}, {1, 0});
  // The pickup starts at about 1.77 units a second both left and down. In 3 s it would get from x
  // = -4 to -9.3 without a wall, while y is near -5.3 and the bottom is not yet reached.
  world.StepSeconds(3);
  const engine::Vec3 v = pickup->curMoveSpeed();
  EXPECT_GT(v.x, 0);  // reflected by the left wall
  EXPECT_LT(v.y, 0);
  EXPECT_NEAR(v.xy().Length(), 2.5f, 1e-4f);
  // Long enough to reach the bottom too; the speed is 2.5 after every bounce.
  world.time().timeScale = 0.5f;
  // 12 s at half speed add 6 scaled seconds. That makes 9 s of life, so the pickup is not yet
  // recycled when it is checked.
  world.StepSeconds(12);
  const engine::Vec3 at = pickup->transform().localPosition();
  EXPECT_GT(at.x, -5.9f);
  EXPECT_GT(at.y, -11.f);
  EXPECT_GT(pickup->curMoveSpeed().y, 0);
}

TEST_F(PickupTest, RecyclingAPickupInEffectEndsItAndNoOldTimerReachesItsNextUse) {
  Player& craft = Craft();
  ItemBase* pickup = Touch(CoinManager::WeakenVenom, craft);
  int timeOuts = 0;
  pickup->EventItemTimeOut->Add([&] { ++timeOuts; });
  world.StepSeconds(1);
  // The level ends (pass, or back home): every pickup is recycled.
  GameItemManager::Instance().CleanAllItems();
  // Recycling ends a running effect just as its timer would: listeners are told once and the
  // factor is restored.
  EXPECT_EQ(timeOuts, 1);
  EXPECT_FLOAT_EQ(GD::WeakenVenomSpeedFactor, 1);
  EXPECT_TRUE(PlayerManager::Instance().ItemsInEffect.empty());

  // The same object drifts again in the next level, far from the craft.
  ItemBase* again = Drop(CoinManager::WeakenVenom, {3, 6}, {1, 0});
  // The same object must come back, or the checks below would say nothing about leftover timers.
  ASSERT_EQ(again, pickup);
  world.StepSeconds(8);  // past the old effect's and the old life's end
  EXPECT_FALSE(again->IsDirty());
  EXPECT_TRUE(again->gameObject().activeSelf());
  // The old effect would have ended about 5 s into this use. A second call would mean that its
  // timer or its listener survived the recycling.
  EXPECT_EQ(timeOuts, 1);
  world.StepSeconds(2.1);
  EXPECT_TRUE(again->IsDirty());
}

TEST_F(PickupTest, PausingFreezesTheDriftAndBothTimers) {
  Player& craft = Craft();
  ItemBase* inEffect = Touch(CoinManager::WeakenVenom, craft);
  ItemBase* drifting = Drop(CoinManager::CoinBullet, {2, 6}, {1, 0});
  world.StepSeconds(1);
  GameItemManager::Instance().PauseAllItems();
  // A copy of the position. The exact comparison after 20 s allows no drift at all.
  const engine::Vec3 at = drifting->transform().localPosition();
  world.StepSeconds(20);
  EXPECT_EQ(drifting->transform().localPosition().x, at.x);
  EXPECT_FALSE(drifting->IsDirty());
  EXPECT_TRUE(inEffect->isAffectingPlayer());
  GameItemManager::Instance().ContinueAllItems();
  // Effect time is 1 + 4.9 = 5.9 s, as the pause does not count. The next 0.2 s end it.
  world.StepSeconds(4.9);
  EXPECT_TRUE(inEffect->isAffectingPlayer());
  EXPECT_NE(drifting->transform().localPosition().x, at.x);
  world.StepSeconds(0.2);
  EXPECT_FALSE(inEffect->isAffectingPlayer());
  EXPECT_FALSE(drifting->IsDirty());
  // Brings the drifting pickup to about 10.1 s of unpaused life, past its limit of 10.
  world.StepSeconds(4);
  EXPECT_TRUE(drifting->IsDirty());
}

TEST_F(PickupTest, ADestroyedPickupsTimersNeverCallBack) {
  Player& craft = Craft();
  // One pickup in effect and one drifting, so that a timer of each sort is running when the
  // objects are destroyed.
  Touch(CoinManager::WeakenVenom, craft);
  Drop(CoinManager::CoinBullet, {2, 6}, {1, 0});
  for (const char* path : ResPath::ITEM_LIST) GameItemManager::Instance().Destroy(path);
  // Longer than both 6 s and 10 s. A timer still alive would call into a destroyed pickup during
  // this step.
  world.StepSeconds(11);
  EXPECT_TRUE(GameItemManager::Instance().Items(ResPath::ITEM_WEAKEN_VENOM).empty());
}

}  // namespace
}  // namespace drovelGame::testing
