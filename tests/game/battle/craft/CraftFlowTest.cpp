/*
 * Plays the craft through a level by way of PlayerManager, from level start through pause, hurt,
 * revive, death, reset and gun change, and checks the state this leaves on the craft. Most tests
 * begin with StartLevel on a craft the fixture has already spawned, then mix manager calls with
 * touches and steps of world time. The results are read from the craft (fire loops, touch, shield,
 * colour), from the flags in GameGlobalData, and from the fixture's records of shots, drops and
 * notices. The last test has no fixture, so it clears the singletons itself.
 */
#include "tests/game/battle/craft/CraftFixture.h"

#include <functional>

namespace drovelGame::testing {
namespace {

using GD = GameGlobalData;

// The craft as the game flow drives it through a level.
class CraftFlow : public CraftFixture {
 protected:
  // The base fixture is built first, so the small tables and the counting patterns are in place
  // before Spawn() creates the craft and its main gun.
  CraftFlow() : player(Spawn()) {}
  // Brings the spawned craft into play. The gun's state afterwards depends on what came before: on
  // a first level no fire loop runs until a touch, while after a result one loop is already
  // running.
  void StartLevel() {
    GD::GameState = GameState::Gaming;
    PlayerManager& manager = PlayerManager::Instance();
    manager.LeaderRest();
    manager.SetWeaponsShooting(true);
    manager.LeaderScale();
  }
  // Reads the fifth renderer, so the craft must carry at least five sprites.
  engine::Color BodyColor() const { return player.renderers()[4]->color(); }
  PlayerManager& manager = PlayerManager::Instance();
  Player& player;
};

TEST_F(CraftFlow, FirstLevelWaitsForTheFirstTouchToShoot) {
  StartLevel();
  EXPECT_TRUE(player.enabled());
  EXPECT_EQ(player.fireLoopCount(), 0);
  Press(0, 0);
  EXPECT_EQ(player.fireLoopCount(), 1);
}

// The first touch would normally start a fire loop, but here one already runs from level start. If
// the touch added a second, the craft would fire at twice its rate.
TEST_F(CraftFlow, AfterAResultTheGunRestartsAtLevelStartAndTheFirstTouchAddsNoLoop) {
  StartLevel();
  manager.PauseLeader(false, false);
  GD::GameState = GameState::Result;
  manager.Reset(true);
  EXPECT_FALSE(player.enabled());
  EXPECT_EQ(player.transform().localPosition(), GD::Player_InitPos);

  StartLevel();
  EXPECT_TRUE(player.enabled());
  EXPECT_EQ(player.fireLoopCount(), 1);
  // Taken before the press, so that a shot fired by the touch itself also counts towards the limit
  // of 12: about ten from the loop, with a little room at the edges.
  const int before = shots.shots;
  Press(0, 0);
  EXPECT_EQ(player.fireLoopCount(), 1);
  world.StepSeconds(1);
  // One loop of 0.1 s: about ten shots in a second, not twenty.
  EXPECT_LE(shots.shots - before, 12);
}

// The finger goes down at the craft's own starting point and then moves 3 units right. With
// steering alive x would become 3; the pause has to hold it at 0.
TEST_F(CraftFlow, PauseStopsGunsAndSteering) {
  StartLevel();
  Press(0, -2.5f);
  manager.PauseLeader(false, false);
  EXPECT_FALSE(player.enabled());
  EXPECT_EQ(player.fireLoopCount(), 0);
  EXPECT_FALSE(player.objFire->activeSelf());
  MoveTo(3, -2.5f);
  EXPECT_EQ(player.transform().localPosition().x, 0);
}

// The second argument of PauseLeader decides about the collider, and Reset has to turn it on again
// or the next level would start without contacts.
TEST_F(CraftFlow, PauseWithTheColliderFlagTurnsTheColliderOffWithTheSteering) {
  StartLevel();
  auto* collider = player.gameObject().GetComponent<engine::Collider>();
  ASSERT_NE(collider, nullptr);
  manager.PauseLeader(false, true);
  EXPECT_FALSE(collider->enabled());
  manager.Reset(true);
  EXPECT_TRUE(collider->enabled());
}

// The sequence of a revive is pause, hurt, continue. GD::IsHurt is true while the craft is
// protected, so here it goes together with the visible shield.
TEST_F(CraftFlow, ReviveProtectsForFourAndAHalfSeconds) {
  StartLevel();
  Press(0, 0);
  manager.PauseLeader(false, false);
  manager.LeaderHurt();
  manager.ContinueLeader(true, true);
  EXPECT_TRUE(player.enabled());
  EXPECT_TRUE(GD::IsHurt);
  EXPECT_TRUE(player.shield()->activeSelf());
  EXPECT_EQ(BodyColor(), engine::Color::White());
  EXPECT_EQ(player.fireLoopCount(), 1);

  // The two steps bracket the end of the protection: still on after 4.5 s, gone after 4.7 s.
  world.StepSeconds(4.5);
  EXPECT_TRUE(GD::IsHurt);
  EXPECT_TRUE(player.shield()->activeSelf());
  world.StepSeconds(0.2);
  EXPECT_FALSE(GD::IsHurt);
  EXPECT_FALSE(player.shield()->activeSelf());
}

// The revive starts the loop without a finger on the screen. The next touch must adopt that loop,
// and the release must then stop it, leaving none behind.
TEST_F(CraftFlow, AfterAReviveTheFirstTouchKeepsTheOneFireLoop) {
  StartLevel();
  Press(0, 0);
  Release();
  manager.PauseLeader(false, false);
  manager.LeaderHurt();
  manager.ContinueLeader(true, true);
  EXPECT_EQ(player.fireLoopCount(), 1);
  Press(0, 0);
  EXPECT_EQ(player.fireLoopCount(), 1);
  Release();
  EXPECT_EQ(player.fireLoopCount(), 0);
}

TEST_F(CraftFlow, HurtWithoutProtectionTintsTheCraftAndDropsTheTouch) {
  StartLevel();
  Press(0, 0);
  // The press has already sent a mark notice, so the list is emptied to see just what the hurt
  // sends.
  notices.clear();
  manager.PauseLeader(false, false);
  manager.LeaderHurt();
  EXPECT_EQ(notices, (std::vector<std::string>{"BATTLE_ROLE_BEHIT"}));
  EXPECT_FALSE(player.isTouch());
  EXPECT_FALSE(player.isShootWeapon());
  EXPECT_FALSE(GD::IsHurt);
  // Half a second completes the first tint, with green near 0 and red still 1. The next step
  // brings the total to 6.1 s, just past 6 x 2 x 0.5 = 6 s, when green is back at 1.
  world.StepSeconds(0.5);
  EXPECT_LT(BodyColor().g, 0.1f);
  EXPECT_NEAR(BodyColor().r, 1, 1e-4);
  world.StepSeconds(5.6);  // six half-second tints there and back
  EXPECT_NEAR(BodyColor().g, 1, 1e-3);
}

// Ten seconds is more than twice the length of a revive's protection, so the booster cannot be
// running on that timer.
TEST_F(CraftFlow, ShieldBoosterHoldsUntilTurnedOff) {
  StartLevel();
  manager.BattleItemSetSheild(true);
  world.StepSeconds(10);
  EXPECT_TRUE(GD::IsHurt);
  EXPECT_TRUE(player.shield()->activeSelf());
  manager.BattleItemSetSheild(false);
  EXPECT_FALSE(GD::IsHurt);
  EXPECT_FALSE(player.shield()->activeSelf());
}

// The revive's protection and the shield booster each keep the craft safe for as long as they
// run, whichever ends first; a pause during a protection never leaves the craft safe for good.
TEST_F(CraftFlow, ProtectionAndShieldBoosterEachHoldForTheirOwnTime) {
  // The cases run one after another on the same craft, so each relies on the clean-up at the end
  // of the loop to start unprotected.
  struct Case {
    const char* name;
    std::function<void()> act;  // from the start of a protection
    double waitAfter;           // then this long
    bool safe;
  };
  auto protect = [this] { manager.ContinueLeader(true, true); };
  const std::vector<Case> cases{
      {"the booster outlasts a protection",
       [&] {
         // The protection ends at 4.5 s, so at 6 s only the booster can still hold the shield.
         protect();
         manager.BattleItemSetSheild(true);
       },
       6, true},
      {"a protection outlasts the booster",
       [&] {
         // The check comes 1 + 2 = 3 s into the protection. Turning the booster off at 1 s must
         // not cut the remaining time short.
         manager.BattleItemSetSheild(true);
         protect();
         world.StepSeconds(1);
         manager.BattleItemSetSheild(false);
       },
       2, true},
      {"a protection then ends by itself",
       [&] {
         // Same steps as the case before, but checked at 1 + 4 = 5 s, when the protection has run
         // out and nothing else holds the shield.
         manager.BattleItemSetSheild(true);
         protect();
         world.StepSeconds(1);
         manager.BattleItemSetSheild(false);
       },
       4, false},
      {"a pause ends a protection",
       [&] {
         // Checked 1.1 s after the protection began, well inside its 4.5 s, so only the pause can
         // have ended it. Continuing with a first argument of false grants no new one.
         protect();
         world.StepSeconds(1);
         manager.PauseLeader(false, false);
         manager.ContinueLeader(false, true);
       },
       0.1, false},
      {"a pause keeps the booster",
       [&] {
         manager.BattleItemSetSheild(true);
         protect();
         manager.PauseLeader(false, false);
         manager.ContinueLeader(false, true);
       },
       6, true},
  };
  StartLevel();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.act();
    world.StepSeconds(c.waitAfter);
    EXPECT_EQ(GD::IsHurt, c.safe);
    EXPECT_EQ(player.shield()->activeSelf(), c.safe);
    // Removes whatever the case left behind: the booster by the call, a running protection by
    // waiting longer than its 4.5 s.
    manager.BattleItemSetSheild(false);
    world.StepSeconds(5);
    EXPECT_FALSE(GD::IsHurt);
  }
}

// Without a shield sprite the protection still ends on time.
TEST_F(CraftFlow, AProtectionWithoutAShieldSpriteStillEnds) {
  StartLevel();
  // The shield object is inactive at this point, so the search has to include inactive children.
  world.DestroyImmediate(&player.shield()->GetComponentInChildren<engine::SpriteRenderer>(true)->gameObject());
  manager.ContinueLeader(true, true);
  EXPECT_TRUE(GD::IsHurt);
  world.StepSeconds(4.7);
  EXPECT_FALSE(GD::IsHurt);
}

// Continuing with both arguments false gives steering back but starts no loop, although the finger
// was down before the pause. The player has to touch again.
TEST_F(CraftFlow, DialogueResumeNeitherShootsNorKeepsTheTouch) {
  StartLevel();
  Press(0, 0);
  manager.PauseLeader(false, false);
  manager.ContinueLeader(false, false);
  EXPECT_TRUE(player.enabled());
  EXPECT_FALSE(player.isTouch());
  EXPECT_EQ(player.fireLoopCount(), 0);
}

TEST_F(CraftFlow, DeathAndResetTrackTheDeadFlag) {
  StartLevel();
  manager.LeaderDie();
  EXPECT_TRUE(player.PlayerDead());
  manager.Reset(false);
  EXPECT_FALSE(player.PlayerDead());
  EXPECT_FALSE(player.isTouch());
}

// The first pattern comes from the spawn, so the two changes bring the count to 2 and then 3. With
// both flags true the new gun has a running loop, with both false it has none.
TEST_F(CraftFlow, GunChangeMakesANewPatternAndRestartsIt) {
  StartLevel();
  Press(0, 0);
  manager.ChangeLeaderShooter(ShooterType::Super, true, true);
  ASSERT_EQ(shots.spawned.size(), 2u);
  EXPECT_EQ(shots.spawned.back().Type, ShooterType::Super);
  EXPECT_EQ(player.GetPlayerVO().shooter.Type, ShooterType::Super);
  EXPECT_EQ(player.fireLoopCount(), 1);
  manager.ChangeLeaderShooter(ShooterType::Change, false, false);
  EXPECT_EQ(shots.spawned.size(), 3u);
  EXPECT_EQ(player.fireLoopCount(), 0);
}

// The count is read after the spawn, which has already given the gun its first parameters. Level
// start adds exactly one more set and makes no new pattern.
TEST_F(CraftFlow, LevelStartReparameterisesTheSameGun) {
  const int before = shots.operations;
  StartLevel();
  EXPECT_EQ(shots.spawned.size(), 1u);
  EXPECT_EQ(shots.operations, before + 1);
}

TEST_F(CraftFlow, LostLevelDropsPickupsUpwardFromTheCraft) {
  player.transform().SetLocalPosition({1.5f, -3, 0});
  manager.LeaderDropItems(CoinManager::FastFireRate);
  ASSERT_EQ(drops.size(), 1u);
  EXPECT_EQ(drops[0].pos, (engine::Vec2{1.5f, -3}));
  EXPECT_EQ(drops[0].type, CoinManager::FastFireRate);
  EXPECT_EQ(drops[0].dir, (engine::Vec2{0, 1}));
  EXPECT_TRUE(drops[0].isPlayer);
}

// Before the craft exists every call is harmless.
TEST(CraftFacadeWithoutCraft, CallsDoNothing) {
  Singletons::ResetAll();
  PlayerManager& manager = PlayerManager::Instance();
  manager.LeaderRest();
  manager.ContinueLeader(true, true);
  manager.PauseLeader(false, true);
  manager.LeaderHurt();
  manager.Reset(true);
  manager.ChangeLeaderWeapon();
  manager.ChangeLeaderShooter(ShooterType::Super, true, true);
  manager.LeaderDropItems(CoinManager::WeakenVenom);
  EXPECT_EQ(manager.GetLeader(), nullptr);
  EXPECT_FALSE(manager.IsLeaderTouch());
  Singletons::ResetAll();
}

}  // namespace
}  // namespace drovelGame::testing
