/*
 * Checks how the craft answers the finger: it is moved by the finger's displacement, held inside
 * the field, and its touch and release also drive the guns, the time scale and the mark notices.
 * The fixture's Press, MoveTo and Release turn world points into pixels and step one frame, so
 * their effect can be read straight after the call. The slow-down tests skip the finger and set
 * the craft's speed factors by key.
 */
#include "tests/game/battle/craft/CraftFixture.h"

namespace drovelGame::testing {
namespace {

using GD = GameGlobalData;

class CraftSteering : public CraftFixture {
 protected:
  // The state is set directly, without the manager's level start calls, because steering needs a
  // running game.
  CraftSteering() : player(Spawn()) { GD::GameState = GameState::Gaming; }
  engine::Vec3 Position() const { return player.transform().localPosition(); }
  Player& player;
};

TEST_F(CraftSteering, SpawnsOnTheSpriteLayerAtItsStartingPoint) {
  engine::Transform* layer = UIViewManager::Instance().GetLayerTran(UIViewManager::LAYER_SPRITE);
  EXPECT_EQ(player.transform().parent(), layer);
  EXPECT_EQ(player.gameObject().name(), "GameObject/Player/player_plane_2");
  EXPECT_EQ(Position(), (engine::Vec3{0, -2.5f, 0}));
  EXPECT_FLOAT_EQ(Player::BORDER_X, UIViewManager::Screen_WF);
  EXPECT_GT(Player::BORDER_X, 0);
  // The template's sprites (orders 1 to 5) are raised by the layer's z of 40.
  ASSERT_GE(player.renderers().size(), 5u);
  // This sprite has order 3 in the template, and 3 + 40 = 43.
  EXPECT_EQ(player.renderers()[4]->sortingOrder(), 43);
  ASSERT_NE(player.shield(), nullptr);
  EXPECT_FALSE(player.shield()->activeSelf());
  EXPECT_FALSE(player.coinBulletCoin->activeSelf());
  // The main gun's pattern is made once; a second spawn reuses the object.
  EXPECT_EQ(shots.spawned.size(), 1u);
  EXPECT_EQ(PlayerManager::Instance().LeaderSpawn(), &player);
}

// The press at (2, 3) only sets the reference point. Moving to (3, 2) is a shift of (1, -1), which
// takes the craft from (0, -2.5) to (1, -3.5), while TouchPos holds the finger's own world
// position.
TEST_F(CraftSteering, FollowsTheFingersMovementNotTheFinger) {
  Press(2, 3);
  EXPECT_EQ(Position(), (engine::Vec3{0, -2.5f, 0}));
  MoveTo(3, 2);
  EXPECT_NEAR(Position().x, 1, 1e-4);
  EXPECT_NEAR(Position().y, -3.5f, 1e-4);
  EXPECT_NEAR(GD::TouchPos.x, 3, 1e-4);
  EXPECT_NEAR(GD::TouchPos.y, 2, 1e-4);
}

TEST_F(CraftSteering, StaysInsideTheFieldAndComesBackAtOnce) {
  const float border = Player::BORDER_X;
  struct Case {
    engine::Vec2 finger;  // where the finger goes from (0, -2.5)
    engine::Vec2 craft;   // where the craft is held
  } cases[] = {
      {{20, -2.5f}, {border, -2.5f}},
      {{-20, -2.5f}, {-border, -2.5f}},
      {{0, 30}, {0, 8.5f}},
      {{0, -30}, {0, -10}},
  };
  for (const Case& c : cases) {
    // Puts the craft back at its starting point for the next case. Steering is then enabled again,
    // as a reset can leave it off.
    player.Reset(false);
    player.SetEnabled(true);
    Press(0, -2.5f);
    MoveTo(c.finger.x, c.finger.y);
    EXPECT_NEAR(Position().x, c.craft.x, 1e-4) << c.finger.x << "," << c.finger.y;
    EXPECT_NEAR(Position().y, c.craft.y, 1e-4) << c.finger.x << "," << c.finger.y;
    EXPECT_EQ(Position().z, 0);
    // The first unit back moves the craft back by a unit.
    const engine::Vec2 back = c.finger - (c.finger - engine::Vec2{0, -2.5f}).Normalized();
    // Distance the finger travelled beyond the edge must not be saved up. With the finger at (0,
    // 30) the craft is held at y 8.5; moving back to 29 brings it to 7.5 at once, not after 20
    // units of idle travel.
    MoveTo(back.x, back.y);
    EXPECT_NEAR(engine::Vec2::Distance(Position().xy(), c.craft), 1, 1e-3) << c.finger.x << "," << c.finger.y;
    Release();
  }
}

TEST_F(CraftSteering, TouchRunsTheGameAndTheGunReleaseSlowsIt) {
  // Starts from slow time so that the press visibly sets the scale to 1.
  world.time().timeScale = GD::GAME_TIMESCALE_SLOW;
  Press(0, 0);
  EXPECT_EQ(world.time().timeScale, 1);
  EXPECT_TRUE(player.isTouch());
  EXPECT_EQ(shots.shots, 1);  // the first shot at once
  world.StepSeconds(0.5);
  EXPECT_GE(shots.shots, 5);

  Release();
  EXPECT_FLOAT_EQ(world.time().timeScale, 0.1f);
  EXPECT_FALSE(player.isTouch());
  EXPECT_EQ(player.fireLoopCount(), 0);
  const int afterRelease = shots.shots;
  world.StepSeconds(2);
  EXPECT_EQ(shots.shots, afterRelease);
  // The press sends the mark with false and the release sends it with true, in that order and once
  // each.
  EXPECT_EQ(notices, (std::vector<std::string>{"BATTLE_MARK false", "BATTLE_MARK true"}));
}

TEST_F(CraftSteering, ReleaseDuringAutomaticPlayKeepsEverythingGoing) {
  Press(0, 0);
  // Set while the finger is down, so the release is the first event to see it. That release then
  // changes nothing: full speed, touch and fire loop stay, and no second notice is sent.
  GD::IsGameAuto = true;
  Release();
  EXPECT_EQ(world.time().timeScale, 1);
  EXPECT_TRUE(player.isTouch());
  const int before = shots.shots;
  world.StepSeconds(0.5);
  EXPECT_GT(shots.shots, before);
  EXPECT_EQ(notices, (std::vector<std::string>{"BATTLE_MARK false"}));
}

TEST_F(CraftSteering, DoesNothingOnTheHomeScreenOrWhilePaused) {
  // The first pass is the home screen without a pause, the second a running game that is paused,
  // so each condition is shown to block the touch by itself.
  for (bool paused : {false, true}) {
    GD::GameState = paused ? GameState::Gaming : GameState::Main;
    GD::IsGamePause = paused;
    Press(0, 0);
    MoveTo(2, 2);
    Release();
    EXPECT_EQ(Position(), (engine::Vec3{0, -2.5f, 0}));
    EXPECT_EQ(shots.shots, 0);
    EXPECT_TRUE(notices.empty());
  }
}

// The base speed is 60. One slower gives 60 x 0.07 = 4.2, two give 3.6, three or more give 3, and
// a pickup multiplies on top: 3 x 0.07 = 0.21.
TEST_F(CraftSteering, SlowFactorsMultiplyAndSlowerVirusesCountByKeys) {
  struct Case {
    int slowers;
    bool pickup;
    float speed;
  } cases[] = {
      {0, false, 60}, {1, false, 60 * 0.07f}, {2, false, 60 * 0.06f},
      {3, false, 3},  {5, false, 3},          {3, true, 3 * 0.07f},
  };
  for (const Case& c : cases) {
    // Factors stay until their key is recovered, so the keys of the previous case are cleared
    // first.
    player.RecoverSpeed("ItemSlowPlayer");
    for (int i = 0; i < 5; ++i) player.RecoverSpeed("VenomSlower_" + std::to_string(i));
    for (int i = 0; i < c.slowers; ++i) player.SlowVenomDown("VenomSlower_" + std::to_string(i));
    if (c.slowers > 0) player.SlowVenomDown("VenomSlower_0");  // a key counts once
    if (c.pickup) player.SlowDown("ItemSlowPlayer", 0.07f);
    // The speed approaches its target over time; five seconds bring it within a thousandth of the
    // value.
    world.StepSeconds(5);
    EXPECT_NEAR(player.approachSpeed(), c.speed, c.speed * 1e-3) << c.slowers << " " << c.pickup;
  }
}

TEST_F(CraftSteering, DebugSpeedScaleHasNoLastingEffect) {
  Press(0, -2.5f);
  player.TestSpeedScale(0);
  MoveTo(1, -2.5f);
  EXPECT_NEAR(Position().x, 1, 1e-4);
}

}  // namespace
}  // namespace drovelGame::testing
