/*
 * Drives the wingman through PlayerManager in a world that moves only when a test steps it, then
 * reads back its position, speed and firing state. A craft has to exist before a spawn, because
 * the wingman takes its station from the craft's place. The tests follow one life cycle: fly-in
 * from y = -13, station keeping, firing, fly-out, and reuse of the same object. Shots come from a
 * running counter, so the firing tests compare counts over a stretch of time.
 */
#include "game/battle/Wingman.h"
#include "tests/game/battle/items/PickupFixture.h"

namespace drovelGame::testing {
namespace {

using GD = GameGlobalData;

class WingmanTest : public PickupFixture {
 protected:
  static PlayerManager& players() { return PlayerManager::Instance(); }
  static engine::Vec2 At(const Wingman& wingman) { return wingman.transform().localPosition().xy(); }

  Wingman& SpawnWingman() {
    // Call Craft first: without a craft the spawn returns null, as the last test checks, and there
    // is no wingman to refer to.
    Wingman* wingman = players().WingmanSpawn();
    EXPECT_NE(wingman, nullptr);
    return *wingman;
  }
  // Shots fired over `seconds`.
  int ShotsIn(double seconds) {
    // The counter is never reset here, so the difference leaves out shots fired before the call.
    const int before = shots.shots;
    world.StepSeconds(seconds);
    return shots.shots - before;
  }
};

TEST_F(WingmanTest, ItFliesInFromBelowAndKeepsStationBeyondTheCraft) {
  Craft({0, -2.5f});
  Wingman& wingman = SpawnWingman();
  EXPECT_EQ(At(wingman), (engine::Vec2{0, -13}));
  EXPECT_TRUE(wingman.isCheckingIn());
  world.StepSeconds(0.75);
  EXPECT_FALSE(wingman.isCheckingIn());
  EXPECT_NEAR(At(wingman).y, -5, 0.1f);
  // Slow motion changes nothing but the pace.
  world.time().timeScale = 0.1f;
  world.StepSeconds(10);
  world.time().timeScale = 1;
  // Time at full pace to settle. The station is 2 units beyond the craft, away from the centre:
  // -2.5 - 2 = -4.5.
  world.StepSeconds(5);
  EXPECT_NEAR(At(wingman).x, 0, 1e-3f);
  EXPECT_NEAR(At(wingman).y, -4.5f, 0.01f);
}

TEST_F(WingmanTest, TheStationLiesOnTheLineFromTheFieldsCentre) {
  Craft({-3, -4});
  Wingman& wingman = SpawnWingman();
  world.StepSeconds(8);
  // The craft is 5 units from the centre, so its direction is (-0.6, -0.8) and the station is (-3
  // - 1.2, -4 - 1.6) = (-4.2, -5.6).
  EXPECT_NEAR(At(wingman).x, -3 - 2 * 0.6f, 0.02f);
  EXPECT_NEAR(At(wingman).y, -4 - 2 * 0.8f, 0.02f);
}

// With the craft at the field's centre the station is the craft itself: the wingman closes in,
// creeps inside 1 unit and stands still inside 0.707.
TEST_F(WingmanTest, NearTheCraftItCreepsThenStandsStillAndEasesBackWhenTheCraftLeaves) {
  Player& craft = Craft({0, 0});
  Wingman& wingman = SpawnWingman();
  world.StepSeconds(0.75);
  bool crept = false;
  for (int frame = 0; frame < 600; ++frame) {
    // Single frames, because the creep is a passing phase that a longer step could jump over.
    world.StepFrames(1);
    // The craft is at the origin, so the position is also the offset from it. Limits are squared:
    // 0.5 stands for 0.707 units.
    const float d2 = At(wingman).SqrLength();
    if (d2 <= 1 && d2 > 0.5f && wingman.targetSpeed() == 5 * 0.01f) crept = true;
  }
  EXPECT_TRUE(crept);
  EXPECT_LE(At(wingman).SqrLength(), 0.5f);
  EXPECT_EQ(wingman.targetSpeed(), 0);
  const engine::Vec2 still = At(wingman);
  world.StepSeconds(3);
  // The target speed is exactly 0 once inside, but the actual speed only eases towards it, hence
  // the wait and the tolerance.
  EXPECT_LT(wingman.speed(), 1e-3f);
  EXPECT_NEAR(At(wingman).x, still.x, 1e-3f);
  EXPECT_NEAR(At(wingman).y, still.y, 1e-3f);

  // The craft moves away: the speed eases back over about a second.
  craft.transform().SetLocalPosition({0, 3, 0});
  world.StepSeconds(0.5);
  EXPECT_GT(wingman.speed(), 1);
  EXPECT_LT(wingman.speed(), 4);
  world.StepSeconds(3);
  EXPECT_GT(wingman.speed(), 4.5f);
}

TEST_F(WingmanTest, PlayFiresOnlyOutsideTheHomeAndPassStates) {
  struct Case {
    const char* name;
    GameState state;
    bool fires;
  };
  const Case cases[] = {
      {"home", GameState::Main, false},
      {"passed", GameState::Pass, false},
      {"result", GameState::Result, true},
      {"play", GameState::Gaming, true},
  };
  Craft();
  Wingman& wingman = SpawnWingman();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Pausing first makes each case start silent; otherwise fire from the case before could pass
    // for a start in this one.
    players().WingmanPause();
    EXPECT_FALSE(wingman.isFiring());
    GD::GameState = c.state;
    players().WingmanPlay();
    EXPECT_EQ(wingman.isFiring(), c.fires);
    EXPECT_EQ(wingman.objFire->activeSelf(), c.fires);
  }
}

TEST_F(WingmanTest, EveryGunChangeKeepsOneFireLoop) {
  Player& craft = Craft();
  Wingman& wingman = SpawnWingman();
  // The stand-in patterns wait 0.1 s: ten shots a second for each loop.
  EXPECT_NEAR(ShotsIn(1), 10, 1);
  // Each of these three calls could start a fire loop of its own. A loop left running beside the
  // new one would show as about 20 shots in the second below instead of 10.
  players().ChangeWingmanShooter(ShooterType::Super);
  players().WingmanPlay();
  players().ChangeLeaderShooter(ShooterType::Change, false, false);
  EXPECT_TRUE(wingman.isFiring());
  // The craft's gun does not fire (finger up); the wingman's one loop does.
  EXPECT_EQ(craft.fireLoopCount(), 0);
  EXPECT_NEAR(ShotsIn(1), 10, 1);
}

TEST_F(WingmanTest, ThePickupBringsTheWingmanAndItsEndSendsItBackToThePool) {
  Player& craft = Craft();
  Touch(CoinManager::ItemWingman, craft);
  Wingman* wingman = players().GetWingman();
  ASSERT_NE(wingman, nullptr);
  EXPECT_TRUE(wingman->gameObject().activeSelf());
  EXPECT_TRUE(wingman->isFiring());
  // The pickup has run out by now: firing stops first, while the object stays active until the
  // fly-out ends within the next 0.7 s.
  world.StepSeconds(6.1);
  EXPECT_FALSE(wingman->isFiring());
  world.StepSeconds(0.7);
  EXPECT_FALSE(wingman->gameObject().activeSelf());
  EXPECT_NEAR(wingman->transform().position().y, -13, 0.01f);

  // The next pickup reuses it and flies it in anew.
  Touch(CoinManager::ItemWingman, craft);
  EXPECT_EQ(players().GetWingman(), wingman);
  EXPECT_TRUE(wingman->gameObject().activeSelf());
  EXPECT_TRUE(wingman->isCheckingIn());
}

TEST_F(WingmanTest, ASpawnDuringTheFlyOutStartsANewFlyIn) {
  Craft({0, -2.5f});
  Wingman& wingman = SpawnWingman();
  world.StepSeconds(3);
  players().WingmanOut();
  // Short enough to land in the middle of the fly-out, so the spawn has to cancel a movement that
  // is still running.
  world.StepSeconds(0.3);
  EXPECT_EQ(&SpawnWingman(), &wingman);
  // The new fly-in begins at the start point again, not from where the fly-out had got to.
  EXPECT_EQ(At(wingman), (engine::Vec2{0, -13}));
  world.StepSeconds(1);
  // The fly-out would have deactivated it by now.
  EXPECT_TRUE(wingman.gameObject().activeSelf());
  EXPECT_TRUE(wingman.isFiring());
}

TEST_F(WingmanTest, DismissedDuringItsFlyInItLeavesAndTheFlyInNeverResumesIt) {
  Craft({0, -2.5f});
  Wingman& wingman = SpawnWingman();
  world.StepSeconds(0.3);
  players().WingmanOut();
  // Long enough for the fly-out to end and for the abandoned fly-in to have finished too (0.3 + 1
  // s against 0.75 s), so a late end of the fly-in would show as firing or an active object.
  world.StepSeconds(1);
  EXPECT_FALSE(wingman.gameObject().activeSelf());
  EXPECT_FALSE(wingman.isFiring());
  EXPECT_NEAR(wingman.transform().position().y, -13, 0.01f);
}

TEST_F(WingmanTest, WithoutACraftThereIsNoWingman) {
  // No craft is made in this test, so the spawn gives null and the calls after it have to cope
  // with having no wingman.
  EXPECT_EQ(players().WingmanSpawn(), nullptr);
  players().WingmanOut();
  players().WingmanPlay();
  players().WingmanPause();
  EXPECT_EQ(players().GetWingman(), nullptr);
}

}  // namespace
}  // namespace drovelGame::testing
