/*
 * Drives the common virus behaviour by stepping a real physics world: flight and walls, hits,
 * slowing and pushing, splitting, payment, drops, colours and being swallowed. Most tests release
 * a virus from a record, act on it through contacts or direct calls, and then read its heading,
 * its hits left and the counters in GameGlobalData. Coins, drops and pickups come from test
 * doubles of the fixture, and commands are gathered in `sent`. Time passes only through the step
 * calls, so the durations are chosen to land just before or just after an event.
 */
#include "tests/game/battle/venom/VenomFixture.h"

#include "game/battle/items/ItemTest.h"

#include <cmath>

namespace drovelGame::testing {
namespace {

using VenomTest = VenomFixture;

TEST_F(VenomTest, AReleasedVirusFallsInAndCountsOnTheLoad) {
  VenomCommon* venom = Release(Record(1, 5));
  EXPECT_TRUE(venom->IsCanHit());
  EXPECT_EQ(GameGlobalData::ShowValue, 1);
  // Headings are in degrees: 0 is up, 90 left, 180 down and 270 right. A released virus therefore
  // falls within 10 degrees of straight down.
  const float heading = Heading(venom->GetCurrMoveSpeed());
  EXPECT_GE(heading, 170);
  EXPECT_LT(heading, 190);
  const float y = venom->transform().localPosition().y;
  world.StepSeconds(0.5);
  EXPECT_LT(venom->transform().localPosition().y, y - 1.0f);
  EXPECT_EQ(Text(*venom), "5");
}

// Each wall is met by flying straight at it: the side walls always reflect the flight, the top
// wall only a virus that may turn there.
TEST_F(VenomTest, WallsReflectTheFlight) {
  struct Case {
    const char* wall;
    engine::Vec3 start;
    float heading;  // flight toward the wall
    bool isTop;     // split children turn at the top wall
    float minAfter, maxAfter;
  };
  // A side wall mirrors a heading to 360 minus itself, so 90 becomes 270. The top wall mirrors it
  // to 180 minus itself, so 0 becomes 180. The bounds allow one degree either way.
  const Case cases[] = {
      {"WallLeft", {-4.5f, 0, 0}, 90, false, 269, 271},
      {"WallRight", {4.5f, 0, 0}, 270, false, 89, 91},
      {"WallTop", {0, 10.5f, 0}, 0, true, 179, 181},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wall);
    VenomCommon* venom = Release(Record(1, 5, c.start));
    venom->SetMoveSpeed(c.heading, {0, 3});
    if (c.isTop) {
      BallVO child = Record(1, 5, c.start);
      child.Dir = 1;
      // Divide with a record whose Dir is 1 makes this virus a split child, which may turn at the
      // top. The flight is set again afterwards so that it goes straight up whatever Divide chose.
      venom->Divide(child);
      venom->SetMoveSpeed(c.heading, {0, 3});
    }
    world.StepSeconds(1);
    const float after = Heading(venom->GetCurrMoveSpeed());
    EXPECT_GE(after, c.minAfter);
    EXPECT_LE(after, c.maxAfter);
    // The virus is taken off the field so that the next case starts without it.
    venom->Clean();
  }
}

TEST_F(VenomTest, AReleasedVirusDoesNotTurnAtTheTopWall) {
  // The same start and heading as the top wall case above, but without Divide, so the virus keeps
  // flying up at heading 0.
  VenomCommon* venom = Release(Record(1, 5, {0, 10.5f, 0}));
  venom->SetMoveSpeed(0, {0, 3});
  world.StepSeconds(0.5);
  EXPECT_NEAR(Heading(venom->GetCurrMoveSpeed()), 0, 0.01);
}

TEST_F(VenomTest, TheBottomWallSendsItBackInFromTheTopTowardTheMiddle) {
  // With this half width the left edge lies at x -5.4, and -5.4 + 2 gives the re-entry point of
  // -3.4.
  UIViewManager::Screen_WF = 5.4f;
  VenomCommon* venom = Release(Record(1, 5, {-5, -9, 0}));
  venom->SetMoveSpeed(180, {0, 3});
  world.StepSeconds(1);
  const engine::Vec3 at = venom->transform().localPosition();
  // Put back at x -3.4 (2 units inside the edge), then drifting toward the middle.
  EXPECT_GE(at.x, -3.4f);
  EXPECT_LE(at.x, -2.3f);
  EXPECT_GT(at.y, 8.0f);
  EXPECT_NEAR(venom->GetBallVO().InitPos.y, 10.2f, 1e-4);
  const float heading = Heading(venom->GetCurrMoveSpeed());  // from the left: down and to the right
  EXPECT_GE(heading, 180);
  EXPECT_LE(heading, 210);
}

TEST_F(VenomTest, AVirusOutsideTheFieldReappearsAtTheTopFallingIn) {
  VenomCommon* venom = Release(Record(1, 5));
  venom->transform().SetLocalPosition({7.5f, 0, 0});
  world.StepFrames(1);
  EXPECT_NEAR(venom->transform().localPosition().x, 0, 0.1f);
  EXPECT_NEAR(venom->transform().localPosition().y, 10.2f, 0.1f);
  // Between 150 and 180 is down and slightly to the left, since 90 points left.
  const float heading = Heading(venom->GetCurrMoveSpeed());
  EXPECT_GE(heading, 150);
  EXPECT_LT(heading, 180);
}

TEST_F(VenomTest, AHitLowersTheCountByTheFlooredDamageAndTheTextFollows) {
  VenomCommon* venom = Release(Record(1, 5));
  // The damage has a fraction on purpose: 5 - 2.5 = 2.5 is read as 2 hits left, and the text shows
  // the same whole number.
  TestBullet& bullet = MakeBullet(BulletType::Rocket, 2.5f);
  venom->Hitting(bullet);
  EXPECT_EQ(venom->HitCountLeft(), 2);
  EXPECT_EQ(Text(*venom), "2");
  EXPECT_EQ(bullet.logic, std::vector<float>{2});
}

// The laser hit still does its own damage, 10 - 1 = 9, and leaves isLaserHit set. The next hit
// only clears that flag, and the one after it counts again, 9 - 3 = 6.
TEST_F(VenomTest, ALaserHitSwallowsTheNextHit) {
  VenomCommon* venom = Release(Record(1, 10));
  venom->Hitting(MakeBullet(BulletType::Lase, 1));
  EXPECT_EQ(venom->HitCountLeft(), 9);
  venom->Hitting(MakeBullet(BulletType::SmallBullet, 3));
  EXPECT_EQ(venom->HitCountLeft(), 9);
  EXPECT_FALSE(venom->GetBallVO().isLaserHit);
  venom->Hitting(MakeBullet(BulletType::SmallBullet, 3));
  EXPECT_EQ(venom->HitCountLeft(), 6);
}

TEST_F(VenomTest, BulletContactsHitAndABoomerangOnlyWhileItStays) {
  VenomCommon* venom = Release(Record(1, 50, {0, 0, 0}));
  // The virus stands still so that a shot put at the origin stays in contact with it.
  venom->SetMoveSpeed(0, {0, 0});
  auto bulletAt = [&](BulletType type, const char* tag) {
    engine::GameObject* object = world.CreateObject("Shot");
    object->SetTag(tag);
    object->transform().SetPosition({0, 0, 0});
    auto* body = object->AddComponent<engine::Rigidbody2D>();
    // A kinematic body is not moved by gravity or by contacts, so the shot stays where it is put.
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto* collider = object->AddComponent<engine::CircleCollider2D>();
    collider->SetRadius(0.1f);
    collider->SetIsTrigger(true);
    auto* bullet = object->AddComponent<TestBullet>();
    bullet->type = type;
    bullet->SetAtk(1);
    return object;
  };
  engine::GameObject* shot = bulletAt(BulletType::Rocket, "Bullet");
  // The second frame shows that a lasting contact with a rocket does not hit again.
  world.StepFrames(2);
  EXPECT_EQ(venom->HitCountLeft(), 49);  // once, on entry
  // The rocket is removed at once so that its contact cannot mix with the boomerang's hits.
  world.DestroyImmediate(shot);

  bulletAt(BulletType::Boomerang, "Untagged");
  world.StepFrames(1);
  EXPECT_EQ(venom->HitCountLeft(), 49);  // never on entry
  world.StepSeconds(0.5);
  // Five hits of 1 in 0.5 s take 49 to 44. One hit of leeway covers where the first interval
  // begins.
  EXPECT_NEAR(venom->HitCountLeft(), 44, 1);  // about once per 0.1 s of contact
}

TEST_F(VenomTest, SlowFreezeAndPush) {
  VenomCommon* venom = Release(Record(1, 50, {0, 0, 0}));
  venom->Hitting(MakeBullet(BulletType::SmallBullet, 1));
  EXPECT_FLOAT_EQ(venom->GetSlowDownSpeed(), VenomCommon::SLOW_SPEED);
  world.StepSeconds(0.4);
  EXPECT_FLOAT_EQ(venom->GetSlowDownSpeed(), 1);  // back to full speed after a third of a second

  venom->Hitting(MakeBullet(BulletType::ThunderBomb, 1));
  EXPECT_EQ(venom->GetSlowDownSpeed(), 0);
  const engine::Vec3 frozenAt = venom->transform().localPosition();
  // Were this slowing accepted, the speed factor would rise from 0 to 0.5 and the virus would
  // creep away from frozenAt.
  venom->Slowing(0.5f);  // a frozen virus stays frozen
  world.StepSeconds(1.9);
  EXPECT_EQ(venom->transform().localPosition(), frozenAt);
  // The two steps make 1.9 + 0.2 = 2.1 s, just past the end of the freeze.
  world.StepSeconds(0.2);
  EXPECT_FLOAT_EQ(venom->GetSlowDownSpeed(), 1);  // the freeze ends with the 2 s

  // Its own flight is stopped and it is put back at the origin, so the distance measured below
  // comes from the wave alone.
  venom->SetMoveSpeed(0, {0, 0});
  venom->transform().SetLocalPosition({0, 0, 0});
  venom->ImpactWave({0, -1});
  EXPECT_TRUE(venom->GetIsImpact());
  // A push of 20 units/s that loses 40 per second is spent after 0.5 s, and covers 20 * 20 / (2 *
  // 40) = 5 units.
  world.StepSeconds(0.6);
  EXPECT_FALSE(venom->GetIsImpact());
  // 20 units/s falling at 40 per second: about 5 units away from the wave.
  EXPECT_NEAR(venom->transform().localPosition().y, 5, 0.4f);
}

TEST_F(VenomTest, AHitWhilePausedOrDyingIsHarmless) {
  VenomCommon* venom = Release(Record(1, 5));
  venom->Pause();
  EXPECT_TRUE(venom->GetIsPause());
  const engine::Vec3 at = venom->transform().localPosition();
  world.StepSeconds(0.5);
  EXPECT_EQ(venom->transform().localPosition(), at);
  venom->Continue();

  GameGlobalData::IsDie = true;  // the craft is being destroyed
  // A damage of 10 would kill a virus of 5 hits, so an unchanged count proves that the hit was
  // ignored.
  venom->Hitting(MakeBullet(BulletType::Rocket, 10));
  EXPECT_EQ(venom->HitCountLeft(), 5);
  GameGlobalData::IsDie = false;

  venom->Hitting(MakeBullet(BulletType::Rocket, 10));
  EXPECT_TRUE(venom->GetIsDie());
  // Read after the death has been counted, so that the two later hits, one by a bullet and one by
  // a plain number, must add nothing.
  const int hits = GameGlobalData::HitCount;
  venom->Hitting(MakeBullet(BulletType::Rocket, 10));
  venom->Hitting(3);
  EXPECT_EQ(GameGlobalData::HitCount, hits);
}

TEST_F(VenomTest, AtZeroABiggerVirusSplitsIntoTwoSmallerOnes) {
  GameGlobalData::NeedHitCount = 2;
  // Venom row 2 is of split level 2, so at zero it makes two viruses of level 1, each with half of
  // the 6 hits it started with.
  VenomCommon* venom = Release(Record(2, 6));
  venom->Hitting(MakeBullet(BulletType::Rocket, 6));
  EXPECT_FALSE(venom->gameObject().activeSelf());
  const std::vector<VenomCommon*> children = OnField();
  ASSERT_EQ(children.size(), 2u);
  for (VenomCommon* child : children) {
    EXPECT_EQ(child->GetBallVO().DivideCount, 1);
    EXPECT_EQ(child->HitCountLeft(), 3);
    EXPECT_TRUE(child->IsCanHit());
  }
  // The first child goes up to the right, the second up to the left.
  const float first = Heading(children[0]->GetCurrMoveSpeed());
  const float second = Heading(children[1]->GetCurrMoveSpeed());
  // Headings of 30 to 80 point up and left, 280 to 330 up and right. Either order of the two
  // children is accepted, but they must go to opposite sides.
  EXPECT_TRUE((first >= 30 && first < 80 && second > 280 && second <= 330) ||
              (second >= 30 && second < 80 && first > 280 && first <= 330))
      << first << " " << second;
  // A split is not a counted death: it sends neither progress nor a pass.
  EXPECT_TRUE(sent.empty());
}

TEST_F(VenomTest, TheSmallestPaysCountsAndTheLastOnePassesTheLevel) {
  // Both viruses are needed, so the first death only moves the progress and the second passes the
  // level.
  GameGlobalData::NeedHitCount = 2;
  coins->coins = 3;
  VenomCommon* first = Release(Record(1, 1));
  BallVO made = Record(1, 1);
  made.ChildFlag = 1;  // made by another virus: no coins
  VenomCommon* second = Release(made);
  EXPECT_EQ(GameGlobalData::ShowValue, 2);

  first->Hitting(MakeBullet(BulletType::Rocket, 1));
  EXPECT_EQ(GameGlobalData::HitCount, 1);
  EXPECT_EQ(GameGlobalData::ShowValue, 1);
  // The first virus pays 3 coins. The list must still hold that single entry after the second one
  // dies, because ChildFlag 1 pays nothing.
  EXPECT_EQ(GameGlobalData::CoinInCurrentLevel, std::vector<int>{3});
  EXPECT_EQ(sent, std::vector<std::string>{"BATTLE_SET_PROGRESS"});

  second->Hitting(MakeBullet(BulletType::Rocket, 1));
  EXPECT_EQ(GameGlobalData::HitCount, 2);
  EXPECT_EQ(GameGlobalData::CoinInCurrentLevel, std::vector<int>{3});
  EXPECT_EQ(pickups->floatCoins, (std::vector<std::pair<float, int>>{{4.5f, 3}})) << "three coins of 1.5, once";
  // The last death reports its progress before the pass, and the comparison fixes that order.
  EXPECT_EQ(sent, (std::vector<std::string>{"BATTLE_SET_PROGRESS", "BATTLE_SET_PROGRESS", "GAME_PASS"}));
}

TEST_F(VenomTest, ASureDropSpawnsAPickupButNotOnTheLevelsLastHit) {
  drops->count = 5;
  // The whole weight lies on the third entry, so the random choice has a single outcome.
  drops->weights = {0, 0, 1};
  // The first death is 1 of 2 and may drop; the second is 2 of 2, which passes the level.
  GameGlobalData::NeedHitCount = 2;
  BallVO record = Record(1, 1);
  record.HasItem = 1;
  Release(record)->Hitting(MakeBullet(BulletType::Rocket, 1));
  EXPECT_EQ(pickups->spawned, std::vector<CoinManager::Type>{CoinManager::EnhanceBulletDamage});
  EXPECT_EQ(GameGlobalData::DropItemsInLevel, 1);

  Release(record)->Hitting(MakeBullet(BulletType::Rocket, 1));
  EXPECT_EQ(pickups->spawned.size(), 1u);  // the pass takes the place of the drop
}

TEST_F(VenomTest, TheCraftsTouchFailsTheLevelOnceWhilePlaying) {
  // The touch is tested with a battle running, and IsDie is expected to be set by the virus
  // itself.
  GameGlobalData::GameState = GameState::Gaming;
  VenomCommon* venom = Release(Record(1, 5, {0, -5, 0}));
  venom->SetMoveSpeed(0, {0, 0});
  engine::GameObject* craft = world.CreateObject("Craft");
  craft->SetTag("Player");
  craft->transform().SetPosition({0, -5, 0});
  craft->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
  // The craft is just a tagged trigger on a kinematic body, so the touch reaches the virus through
  // the physics step.
  craft->AddComponent<engine::CircleCollider2D>()->SetIsTrigger(true);
  // The fail command itself is not under test here: only what the virus sends.
  ApplicationFacade::Instance().RemoveCommand(Commands::GAME_FAIL);
  // The two overlap during all three frames, yet a single fail command is expected.
  world.StepFrames(3);
  EXPECT_TRUE(GameGlobalData::IsDie);
  EXPECT_EQ(sent, std::vector<std::string>{"GAME_FAIL"});
}

TEST(VenomColour, TheHitCountPicksTheColourBand) {
  // This test has no fixture, so it puts the shared globals back to their defaults itself.
  GameGlobalData::ResetToDefaults();
  GameGlobalData::BallRedValue = 100;
  const auto& c = GameGlobalData::BallColors;
  // The colour depends on the hit count divided by BallRedValue. From a ratio of 1 upwards it is
  // the last band, so 100 and 250 give the same colour.
  EXPECT_EQ(VenomCommon::GetBallColor(250), c[8]);
  EXPECT_EQ(VenomCommon::GetBallColor(100), c[8]);
  const engine::Color half = VenomCommon::GetBallColor(50);
  // A ratio of 50 / 100 = 0.5 falls in the band that begins at 0.442, and (0.5 - 0.442) * 4 =
  // 0.232 of the way from c[3] to c[4].
  const engine::Color expected = engine::Color::Lerp(c[3], c[4], (0.5f - 0.442f) * 4);
  EXPECT_NEAR(half.r, expected.r, 1e-4);
  EXPECT_NEAR(half.g, expected.g, 1e-4);
  EXPECT_NEAR(half.b, expected.b, 1e-4);
  const engine::Color low = VenomCommon::GetBallColor(10);
  // The ratio is 0.1, and 0.1 * 4 = 0.4 of the way from c[0] to c[1].
  EXPECT_NEAR(low.r, engine::Color::Lerp(c[0], c[1], 0.4f).r, 1e-4);
  GameGlobalData::BallRedValue = 0;  // no level yet: no division by zero
  EXPECT_EQ(VenomCommon::GetBallColor(3), c[8]);
}

// A copier stand-in: it only hears that it has to give up.
class CopierStandIn : public VenomCommon {
 public:
  // Counts the calls to CopyCanel, which shows which of two rival copiers was turned away.
  int cancels = 0;
  void CopyCanel() { ++cancels; }
};

TEST_F(VenomTest, ASwallowedVirusGoesIntoTheCopierAndAnotherCopierGivesUp) {
  VenomCommon* venom = Release(Record(1, 5, {0, 4, 0}));
  CopierStandIn& first = *world.CreateObject("CopierA")->AddComponent<CopierStandIn>();
  CopierStandIn& second = *world.CreateObject("CopierB")->AddComponent<CopierStandIn>();
  int swallowed = 0;
  // Starts the virus's flight to the given point. The callback runs on arrival, so `swallowed`
  // stays 0 until then.
  venom->HandleCopyProess(
      {2, 4, 0}, [&] { ++swallowed; }, first);
  venom->HandleCopyProess(
      {2, 4, 0}, [&] { ++swallowed; }, first);  // the same copier again: nothing
  EXPECT_TRUE(venom->GetIsCopyProess());
  EXPECT_FALSE(venom->GetCanCopy());
  EXPECT_FALSE(venom->IsCanHit());
  EXPECT_FLOAT_EQ(venom->transform().localRotation(), 180);
  venom->HandleCopyProess(
      {0, 0, 0}, [&] { ++swallowed; }, second);
  // The virus is already promised to the first copier, so the latecomer is told to give up and the
  // first is left alone.
  EXPECT_EQ(second.cancels, 1);
  EXPECT_EQ(first.cancels, 0);
  // Bullets pass through it on the way.
  TestBullet& bullet = MakeBullet(BulletType::SmallBullet, 2);
  // The contact handler is called directly. A bullet that counted would leave 5 - 2 = 3 hits.
  venom->OnTriggerEnter(*bullet.gameObject().AddComponent<engine::CircleCollider2D>());
  EXPECT_EQ(venom->HitCountLeft(), 5);
  // The flight is checked at 0.5 s, when the virus is still active, and at 1.05 s, when it has
  // arrived.
  world.StepSeconds(0.5);
  EXPECT_TRUE(venom->gameObject().activeSelf());
  world.StepSeconds(0.55);
  EXPECT_EQ(swallowed, 1);
  EXPECT_FALSE(venom->gameObject().activeSelf());
  EXPECT_FALSE(venom->GetIsCopyProess());
  EXPECT_FLOAT_EQ(venom->transform().localRotation(), 0);
  // The virus ends at the first copier's point. The second copier's point, the origin, had no
  // effect.
  EXPECT_NEAR(venom->transform().position().x, 2, 1e-3f);  // where the copier took it in
  EXPECT_NEAR(venom->transform().position().y, 4, 1e-3f);
}

TEST_F(VenomTest, ThePickupUnderTrialDropsFromBigEnoughViruses) {
  engine::GameObject* trial = world.CreateObject("ItemTest");
  auto* test = trial->AddComponent<ItemTest>();
  test->TestItem = CoinManager::SlowPlayer;
  // Row 1 viruses are of level 1 and so fall below this limit; row 2 viruses just meet it.
  test->MinVenomLevel = 2;
  struct Case {
    int venomId;  // Venom rows 1 and 2 are of split level 1 and 2
    float chance;
    int testItem;
    size_t drops;
  };
  // Only the first case meets every condition. Each of the others breaks one: a level too low, a
  // chance of 0, no item chosen, or the item number 9, which yields no pickup.
  for (const Case& c : {Case{2, 1, CoinManager::SlowPlayer, 1}, Case{1, 1, CoinManager::SlowPlayer, 0},
                        Case{2, 0, CoinManager::SlowPlayer, 0}, Case{2, 1, 0, 0}, Case{2, 1, 9, 0}}) {
    SCOPED_TRACE(::testing::Message() << c.venomId << " " << c.chance << " " << c.testItem);
    test->Chance = c.chance;
    test->TestItem = c.testItem;
    pickups->spawned.clear();
    GameGlobalData::NeedHitCount = 100;  // this death does not pass the level
    VenomCommon* venom = Release(Record(c.venomId, 1));
    venom->Hitting(5);
    EXPECT_EQ(pickups->spawned.size(), c.drops);
    if (c.drops) {
      EXPECT_EQ(pickups->spawned.back(), CoinManager::SlowPlayer);
    }
    // A virus of split level 2 can leave children behind, so the field is emptied before the next
    // case.
    for (VenomCommon* left : OnField()) left->Clean();
  }
}

}  // namespace
}  // namespace drovelGame::testing
