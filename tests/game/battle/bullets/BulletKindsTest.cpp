#include "game/battle/PlayerManager.h"
#include "game/battle/bullets/BoomerangBullet.h"
#include "game/battle/bullets/DefenseBullet.h"
#include "game/battle/bullets/FireBallBullet.h"
#include "game/battle/bullets/GreenBallBullet.h"
#include "game/battle/bullets/LaserBullet.h"
#include "game/battle/bullets/RockBombBullet.h"
#include "game/battle/bullets/RockBullet.h"
#include "game/battle/bullets/SmallBullet.h"
#include "game/battle/bullets/ThunderBombBullet.h"
#include "game/battle/bullets/ThunderBullet.h"
#include "game/battle/craft/Player.h"
#include "game/core/ResPath.h"
#include "tests/game/battle/bullets/BulletsFixture.h"

#include <cmath>
#include <functional>
#include <string>

namespace drovelGame::testing {
namespace {

class BulletKinds : public BulletsFixture {
 protected:
  template <class T>
  T* Take(BulletType key, const char* path) {
    T* bullet = pool().Spawn<T>(key, path);
    EXPECT_NE(bullet, nullptr) << path;
    return bullet;
  }

  // Frames until the bullet is free again, at most `seconds` worth; -1 when it never is.
  double SecondsUntilFree(const Bullet& bullet, double seconds) {
    for (int frame = 1; frame <= static_cast<int>(seconds * 60); ++frame) {
      world.StepFrames(1);
      if (bullet.isDirty) return frame / 60.0;
    }
    return -1;
  }

  engine::GameObject* Virus(engine::Vec3 at) {
    engine::GameObject* virus = world.CreateObject("Venom");
    virus->transform().SetPosition(at);
    return virus;
  }
};

// Each kind launched from (0, -2) on its own: when it ends by itself, and where.
TEST_F(BulletKinds, EachKindMovesAndEndsAsItsWeaponSays) {
  struct Case {
    const char* name;
    std::function<Bullet*()> launch;
    double endsAfter;  // seconds, -1: never by itself
    double tolerance;
  } cases[] = {
      // 7 units straight up at 10 a second.
      {"fire ball climbs 7",
       [&] {
         auto* b = Take<FireBallBullet>(BulletType::FireBall, ResPath::BULLET_FIRE_BULLET);
         b->SetProperty(1, 10);
         b->transform().SetPosition({0, -2, 0});
         b->SetMoveSpeed(0);
         return b;
       },
       0.7, 0.02},
      // 60 degrees to the right: x passes 5.4 after 5.4 / (10 sin 60) s, before climbing 7.
      {"fire ball leaves the side",
       [&] {
         auto* b = Take<FireBallBullet>(BulletType::FireBall, ResPath::BULLET_FIRE_BULLET);
         b->SetProperty(2, 10);
         b->transform().SetPosition({0, -2, 0});
         b->SetMoveSpeed(-60);
         return b;
       },
       5.4 / (10 * std::sin(60 * engine::kDegToRad)), 0.02},
      // Up to 9.6 (the reference half height) at 8 a second, then back down 11.6 to the muzzle.
      {"boomerang out and back",
       [&] {
         auto* b = Take<BoomerangBullet>(BulletType::Boomerang, ResPath::BULLET_BOOMERANG);
         b->SetProperty(1, 1, 8, &muzzle->transform());
         b->transform().SetPosition({0, -2, 0});
         return b;
       },
       (11.6 + 11.6 - 0.5) / 8, 0.05},
      // No virus: a 0.5 s wait, a 1 s climb to a tenth of the speed, then full speed straight up.
      {"rocket without a target",
       [&] {
         auto* b = Take<RockBullet>(BulletType::Rocket, ResPath::BULLET_ROCKET);
         b->SetProperty(1, 1, 10);
         b->transform().SetPosition({0, -2, 0});
         b->StartFollow();
         return b;
       },
       -2, 0},
      // Speed 6 at 45 degrees: it climbs 6 cos 45 a second to 9.6 + its half width.
      {"thunder bolt to the top",
       [&] {
         auto* b = Take<ThunderBullet>(BulletType::Thunder, ResPath::BULLET_THUNDER);
         b->SetProperty(1, 1, 1, 6, 45);
         b->transform().SetPosition({0, -2, 0});
         b->OnStart();
         return b;
       },
       (11.6 + 0.32) / (6 * std::cos(45 * engine::kDegToRad)), 0.05},
      // Widens in 0.1 s, narrows in 0.3 s.
      {"laser",
       [&] {
         auto* b = Take<LaserBullet>(BulletType::Lase, ResPath::BULLET_LASER);
         b->SetProperty(1);
         b->transform().SetPosition({0, -2, 0});
         b->SetSize(1);
         return b;
       },
       0.4, 0.04},
      {"defense orb",
       [&] {
         auto* b = Take<DefenseBullet>(BulletType::DefenseBullet, ResPath::BULLET_DEFENSE);
         b->SetProperty(1, 90, 1);
         return b;
       },
       -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bullet* bullet = c.launch();
    ASSERT_NE(bullet, nullptr);
    if (c.endsAfter == -2) {
      // Checked below: it ends once |y| >= 9.6.
      EXPECT_GT(SecondsUntilFree(*bullet, 10), 0);
    } else if (c.endsAfter < 0) {
      EXPECT_EQ(SecondsUntilFree(*bullet, 10), -1);
    } else {
      EXPECT_NEAR(SecondsUntilFree(*bullet, c.endsAfter + 1), c.endsAfter, c.tolerance);
    }
    pool().Clean();
  }
  // Only the fire ball that climbed its 7 units burst, where it stopped.
  ASSERT_EQ(effects.size(), 1u);
  EXPECT_EQ(effects[0].key, 3u);
  EXPECT_NEAR(effects[0].position.y, 5, 0.2f);
}

TEST_F(BulletKinds, RocketWaitsClimbsThenHomesInOnTheFirstVirus) {
  auto* rocket = Take<RockBullet>(BulletType::Rocket, ResPath::BULLET_ROCKET);
  rocket->SetProperty(4, 1.5f, 10);
  rocket->transform().SetPosition({0, -2, 0});
  rocket->StartFollow();
  Seconds(0.45);
  EXPECT_EQ(rocket->transform().position().y, -2);  // still waiting on the mount
  Seconds(0.1);
  EXPECT_EQ(rocket->state(), RockBullet::State::StateClimb);
  ball->target = Virus({4, 4, 0});
  Seconds(1.0);
  EXPECT_EQ(rocket->state(), RockBullet::State::Moving);
  EXPECT_EQ(rocket->follow(), ball->target);
  EXPECT_GT(rocket->transform().position().y, -2);
  Seconds(1.0);
  // Turned right, toward the virus, and faster than the climb's 1 a second.
  EXPECT_LT(rocket->transform().rotation(), -1);
  EXPECT_GT(rocket->curSpeed(), 1);
  EXPECT_FLOAT_EQ(rocket->atk(), 0);  // its damage is its bomb's

  const engine::Vec3 at = rocket->transform().localPosition();
  rocket->OnTriggerLogic(1);
  EXPECT_TRUE(IsParked(*rocket));
  std::vector<Bullet*> bombs = pool().Pool(BulletType::RocketBomb);
  ASSERT_EQ(bombs.size(), 1u);
  EXPECT_FLOAT_EQ(bombs[0]->atk(), 4);
  EXPECT_EQ(bombs[0]->transform().localPosition().xy(), at.xy());
  ASSERT_EQ(effects.size(), 1u);
  EXPECT_EQ(effects[0].key, 5u);
  EXPECT_FLOAT_EQ(effects[0].scale.x, 1.5f);
  // The blast stands through the next frame's contacts, then goes back.
  world.StepFrames(1);
  EXPECT_TRUE(bombs[0]->isDirty);
}

TEST_F(BulletKinds, RocketWithNoVirusFliesStraightAtFullSpeedUntilItLeavesTheBand) {
  auto* rocket = Take<RockBullet>(BulletType::Rocket, ResPath::BULLET_ROCKET);
  rocket->SetProperty(1, 1, 10);
  rocket->transform().SetPosition({0, -2, 0});
  rocket->StartFollow();
  Seconds(1.6);
  world.StepFrames(2);
  EXPECT_EQ(rocket->state(), RockBullet::State::Moving);
  EXPECT_FLOAT_EQ(rocket->curSpeed(), 10);
  EXPECT_EQ(rocket->transform().rotation(), 0);
  EXPECT_GT(SecondsUntilFree(*rocket, 2), 0);
  EXPECT_EQ(rocket->follow(), nullptr);
}

TEST_F(BulletKinds, ThunderBoltZigZagsWithinOneUnitOfItsLaunchLine) {
  auto* bolt = Take<ThunderBullet>(BulletType::Thunder, ResPath::BULLET_THUNDER);
  bolt->SetProperty(2, 1, 1.5f, 6, 45);
  bolt->transform().SetPosition({1, -5, 0});
  bolt->OnStart();
  int reversals = 0;
  float angle = bolt->startAngle();
  while (!bolt->isDirty) {
    world.StepFrames(1);
    const float x = bolt->transform().position().x;
    EXPECT_LE(std::abs(x - 1), 1.1f);
    if (bolt->startAngle() != angle) ++reversals;
    angle = bolt->startAngle();
    if (bolt->transform().position().y > 0) break;
  }
  // 5 units up at 45 degrees is 5 units sideways: out one, back across two, ...
  EXPECT_GE(reversals, 2);

  const engine::Vec3 at = bolt->transform().localPosition();
  bolt->OnTriggerLogic(1);
  EXPECT_TRUE(IsParked(*bolt));
  auto* net = static_cast<ThunderBombBullet*>(pool().Pool(BulletType::ThunderBomb).at(0));
  EXPECT_EQ(net->transform().localPosition().xy(), at.xy());
  EXPECT_FLOAT_EQ(net->transform().localScale().x, 1.5f);
  EXPECT_FLOAT_EQ(net->atk(), 2);
  net->OnTriggerLogic(1);
  EXPECT_FLOAT_EQ(net->atk(), 0);  // only the first virus takes the damage
  // Its animation ends it.
  EXPECT_NEAR(SecondsUntilFree(*net, 1), 0.5, 0.05);
}

TEST_F(BulletKinds, ThoseThatEndAtTheirFirstHitDoAndTheOthersKeepGoing) {
  auto* small = Take<SmallBullet>(BulletType::SmallBullet, ResPath::BULLET_SMALL);
  small->SetPropter(1);
  small->Fly({0, 0, 0}, 0.1f, 11, 1);
  auto* fireBall = Take<FireBallBullet>(BulletType::FireBall, ResPath::BULLET_FIRE_BULLET);
  auto* boomerang = Take<BoomerangBullet>(BulletType::Boomerang, ResPath::BULLET_BOOMERANG);
  boomerang->SetProperty(1, 1, 8, &muzzle->transform());
  auto* orb = Take<DefenseBullet>(BulletType::DefenseBullet, ResPath::BULLET_DEFENSE);
  auto* laser = Take<LaserBullet>(BulletType::Lase, ResPath::BULLET_LASER);
  for (Bullet* bullet : std::vector<Bullet*>{small, fireBall, boomerang, orb, laser}) bullet->OnTriggerLogic(1);
  EXPECT_TRUE(IsParked(*small));
  EXPECT_TRUE(IsParked(*fireBall));
  EXPECT_FALSE(boomerang->isDirty);
  EXPECT_FALSE(orb->isDirty);
  EXPECT_FALSE(laser->isDirty);
  // The main-gun bullet's flight was stopped with it.
  Seconds(0.5);
  EXPECT_TRUE(IsParked(*small));
}

TEST_F(BulletKinds, DefenseOrbWidensItsOrbitAroundTheCraftAndStaysUntilCleaned) {
  GameJson& tables = GameJson::Instance();
  tables.FireSpeedJson.Assign({{10, "1"}});
  tables.FirePowerJson.Assign({{"5", "1"}});
  Player* craft = PlayerManager::Instance().LeaderSpawn();
  ASSERT_NE(craft, nullptr);
  struct Case {
    float dir;
    float startX;  // side of the craft it starts on
  } cases[] = {{1, -1}, {-1, 1}};
  for (const Case& c : cases) {
    auto* orb = Take<DefenseBullet>(BulletType::DefenseBullet, ResPath::BULLET_DEFENSE);
    orb->SetProperty(static_cast<float>(c.dir) + 10, 0, c.dir);  // a new attack takes the side
    world.StepFrames(1);
    const engine::Vec3 center = craft->transform().position();
    const engine::Vec3 at = orb->transform().position();
    EXPECT_NEAR(at.x - center.x, c.startX * 0.8f, 0.05f) << c.dir;
    EXPECT_NEAR(at.y, center.y, 1e-3f);
    EXPECT_TRUE(orb->trail->activeSelf());
    Seconds(1.1);
    EXPECT_FLOAT_EQ(orb->curRadius(), DefenseBullet::MAX_RADIUS);
    pool().Clean();
    EXPECT_FALSE(orb->trail->activeSelf());
    EXPECT_FLOAT_EQ(orb->curRadius(), 0);
  }
  auto* orb = Take<DefenseBullet>(BulletType::DefenseBullet, ResPath::BULLET_DEFENSE);
  orb->SetProperty(3, 90, 1);
  Seconds(8);
  EXPECT_FALSE(orb->isDirty);
  EXPECT_NEAR(engine::Vec3::Distance(orb->transform().position(), craft->transform().position()), 3.6f, 1e-3f);
}

TEST_F(BulletKinds, GreenBallBouncesOffTheSidesAndEndsAtItsThirdHit) {
  engine::GameObject* object = world.CreateObject("green_ball");
  auto* green = object->AddComponent<GreenBallBullet>();
  green->Init();
  green->SetProperty(1, 1, 10);
  object->transform().SetPosition({5, 0, 0});
  green->SetMoveSpeed(-1);  // to the right
  Seconds(0.2);
  EXPECT_LT(object->transform().position().x, 5.4f);  // turned back left at the wall
  green->OnTriggerLogic(1);
  green->OnTriggerLogic(1);
  EXPECT_FALSE(green->isDirty);
  green->OnTriggerLogic(1);
  EXPECT_TRUE(green->isDirty);
  EXPECT_EQ(green->count(), 3);
}

// An upgrade can change a weapon's size, speed or side without changing its power: a bullet taken
// back from the pool takes every parameter of its new shot.
TEST_F(BulletKinds, AReusedBulletTakesTheNewShotsParametersAtTheSameAttack) {
  Player* craft = PlayerManager::Instance().LeaderSpawn();
  ASSERT_NE(craft, nullptr);
  auto* boomerang = Take<BoomerangBullet>(BulletType::Boomerang, ResPath::BULLET_BOOMERANG);
  boomerang->SetProperty(3, 1, 8, &muzzle->transform());
  pool().Clean();
  ASSERT_EQ(Take<BoomerangBullet>(BulletType::Boomerang, ResPath::BULLET_BOOMERANG), boomerang);
  boomerang->SetProperty(3, 1.5f, 12, &muzzle->transform());
  boomerang->transform().SetPosition({0, -2, 0});
  EXPECT_FLOAT_EQ(boomerang->transform().localScale().x, 1.5f);
  Seconds(0.5);
  EXPECT_NEAR(boomerang->transform().position().y, -2 + 12 * 0.5f, 0.25f);

  auto* fire = Take<FireBallBullet>(BulletType::FireBall, ResPath::BULLET_FIRE_BULLET);
  fire->SetProperty(3, 5);
  pool().Clean();
  ASSERT_EQ(Take<FireBallBullet>(BulletType::FireBall, ResPath::BULLET_FIRE_BULLET), fire);
  fire->SetProperty(3, 10);
  fire->transform().SetPosition({0, -2, 0});
  fire->SetMoveSpeed(0);
  Seconds(0.3);
  EXPECT_NEAR(fire->transform().position().y, 1, 0.2f);

  // The rocket's blast takes the rocket's new size.
  auto* rocket = Take<RockBullet>(BulletType::Rocket, ResPath::BULLET_ROCKET);
  rocket->SetProperty(3, 1, 10);
  rocket->OnTriggerLogic(0);
  pool().Clean();
  ASSERT_EQ(Take<RockBullet>(BulletType::Rocket, ResPath::BULLET_ROCKET), rocket);
  rocket->SetProperty(3, 2, 10);
  rocket->OnTriggerLogic(0);
  ASSERT_EQ(pool().Pool(BulletType::RocketBomb).size(), 1u);
  EXPECT_FLOAT_EQ(pool().Pool(BulletType::RocketBomb)[0]->transform().localScale().x, 2);

  // The orb takes its new side of the craft.
  auto* orb = Take<DefenseBullet>(BulletType::DefenseBullet, ResPath::BULLET_DEFENSE);
  orb->SetProperty(3, 0, 1);
  pool().Clean();
  ASSERT_EQ(Take<DefenseBullet>(BulletType::DefenseBullet, ResPath::BULLET_DEFENSE), orb);
  orb->SetProperty(3, 0, -1);
  world.StepFrames(1);
  EXPECT_GT(orb->transform().position().x, craft->transform().position().x);
}

}  // namespace
}  // namespace drovelGame::testing
