/*
 * Checks how ShooterManager turns a ShooterVO into a firing pattern, and how that pattern's Fire
 * fills the bullet pools. A main gun derives its interval and its bullets per shot from a rate,
 * while a side weapon takes its interval from FireDistance. Most tests call Fire directly and
 * count the bullets in use, without stepping frames, so that no bullet flies back to its pool
 * during the count. The last test runs the whole chain instead, from a finger press through the
 * craft's gun to the pool.
 */
#include "game/core/BattleItemPrefsData.h"
#include "engine/input/Input.h"
#include "game/battle/PlayerManager.h"
#include "game/battle/bullets/BoomerangBullet.h"
#include "game/battle/bullets/DefenseBullet.h"
#include "game/battle/bullets/FireBallBullet.h"
#include "game/battle/bullets/LaserBullet.h"
#include "game/battle/bullets/RockBullet.h"
#include "game/battle/bullets/SmallBullet.h"
#include "game/battle/bullets/ThunderBullet.h"
#include "game/battle/craft/Player.h"
#include "game/battle/shooters/ShootDefense.h"
#include "game/battle/shooters/ShootLaser.h"
#include "game/battle/shooters/ShooterAngle.h"
#include "game/battle/shooters/ShooterChange.h"
#include "game/battle/shooters/ShooterFollow.h"
#include "game/battle/shooters/ShooterGreenBall.h"
#include "game/battle/shooters/ShooterSuper.h"
#include "game/battle/shooters/ShooterThunder.h"
#include "tests/game/battle/bullets/BulletsFixture.h"

#include <limits>
#include <string>
#include <typeinfo>

namespace drovelGame::testing {
namespace {

using GD = GameGlobalData;

class FirePatterns : public BulletsFixture {
 protected:
  // The caller owns the pattern, which shoots from the fixture's muzzle. The result is null for a
  // type that has no pattern, such as Constant.
  std::unique_ptr<Shooter> Make(const ShooterVO& vo) { return Manager().Spawn(vo, &muzzle->transform()); }

  static ShooterManager& Manager() { return ShooterManager::Instance(); }

  // FireBulletCount is the number of bullets per 0.8 s, and FireSpeedMax is the shortest interval
  // between shots. The gun waits the longer of 0.8 / count and FireSpeedMax: a count of 10 gives
  // 0.08 s against 0.0769, so 0.08.
  static ShooterVO MainGun(float count, float fireSpeedMax, ShooterType type = ShooterType::Change) {
    ShooterVO vo;
    vo.FireBulletCount = count;
    vo.FireSpeedMax = fireSpeedMax;
    vo.FirePower = 5;
    vo.BulletMoveSpeed = 0.35f;
    vo.Type = type;
    return vo;
  }

  // Bullets in use after each of `shots` shots, without frames in between.
  std::vector<int> BulletsPerShot(Shooter& gun, int shots) {
    std::vector<int> perShot;
    for (int shot = 0; shot < shots; ++shot) {
      // Earlier shots are still in flight, so a shot's own bullets are the difference between two
      // counts.
      const int before = InUse(BulletType::SmallBullet);
      gun.Fire();
      perShot.push_back(InUse(BulletType::SmallBullet) - before);
    }
    return perShot;
  }
};

// Bullets per shot are the interval divided by 0.8 / count, and the fraction is carried on. For a
// count of 25 that is 0.0714 / 0.032 = 2.23: four shots of two bullets bring the carry to about
// 0.93, and the fifth takes it past 1 and fires three, leaving about 0.16. The ninth shot is the
// next with three.
TEST_F(FirePatterns, MainGunSplitsItsRateIntoRowsAndCarriesTheFraction) {
  // 0.8 / (0.8 x 32) is exactly 1/32 s, so the carry reaches exactly 1 at the fourth shot.
  const float exactCount = 0.8f * 32;
  struct Case {
    float count, fireSpeedMax, distance;
    std::vector<int> perShot;
  } cases[] = {
      {10, 0.0769f, 0.08f, {1, 1, 1, 1, 1, 1}},
      {25, 0.0714f, 0.0714f, {2, 2, 2, 2, 3, 2, 2, 2, 3}},
      {exactCount, 2.25f / 32, 2.25f / 32, {2, 2, 2, 2, 3, 2, 2, 2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "count " << c.count);
    std::unique_ptr<Shooter> gun = Make(MainGun(c.count, c.fireSpeedMax));
    EXPECT_FLOAT_EQ(gun->distance(), c.distance);
    // In the exact case a carry of just 1 does not yet add a bullet: the fourth shot still fires
    // two, and the fifth, at 1.25, fires three.
    EXPECT_EQ(BulletsPerShot(*gun, static_cast<int>(c.perShot.size())), c.perShot);
    pool().Clean();
  }
}

TEST_F(FirePatterns, NewParametersKeepTheCarryAndANewGunStartsItAgain) {
  std::unique_ptr<Shooter> gun = Make(MainGun(25, 0.0714f));
  BulletsPerShot(*gun, 4);
  gun->Operation(MainGun(25, 0.0714f));  // a fresh carry would need five more shots
  EXPECT_EQ(BulletsPerShot(*gun, 1), std::vector<int>{2});
  std::unique_ptr<Shooter> again = Make(MainGun(25, 0.0714f));
  // Three shots bring a new gun's carry to about 0.69; the fourth makes it 0.93 and the fifth
  // passes 1.
  BulletsPerShot(*again, 3);
  EXPECT_EQ(BulletsPerShot(*again, 2), (std::vector<int>{2, 3}));
}

TEST_F(FirePatterns, MainGunRowFormsAboveTheMuzzleThenFliesToTheTopAndReturns) {
  muzzle->transform().SetPosition({1, -2, 0});
  std::unique_ptr<Shooter> gun = Make(MainGun(25, 0.04f * 3));  // r = 3.75: three bullets a shot
  gun->Fire();
  // A copy of the pointers, which stay valid after the flight because parked bullets remain in the
  // pool.
  std::vector<Bullet*> row = pool().Pool(BulletType::SmallBullet);
  ASSERT_EQ(row.size(), 3u);
  const float wide = static_cast<SmallBullet*>(row[0])->wide();
  EXPECT_FLOAT_EQ(wide, 0.24f);
  Seconds(0.1);
  // The row is centred on the muzzle's x of 1, with bullets at 0.76, 1 and 1.24, and forms 1.5
  // above its y of -2.
  for (int i = 0; i < 3; ++i) {
    const engine::Vec3 at = row[i]->transform().position();
    EXPECT_NEAR(at.x, 1 + (i - 1) * wide, 1e-4f) << i;
    EXPECT_NEAR(at.y, -0.5f, 1e-4f) << i;
    EXPECT_FLOAT_EQ(row[i]->atk(), 5);
  }
  // (11 - (-2)) / 35 s of flight after the row formed.
  Seconds(13.0 / 35 - 0.05);
  EXPECT_EQ(InUse(BulletType::SmallBullet), 3);
  Seconds(0.1);
  EXPECT_EQ(InUse(BulletType::SmallBullet), 0);
  for (Bullet* bullet : row) EXPECT_TRUE(IsParked(*bullet));
}

// The multipliers of pickup and booster are multiplied together, their additions are summed, and
// the larger result is the count: 10 x 2 x 2 = 40 against 50 + 50 = 100 gives 100.
TEST_F(FirePatterns, FastFireGunRaisesTheCountByPickupAndBooster) {
  GD::BattleItemData = std::make_unique<BattleItemPrefsData>();
  struct Case {
    int bulletTimes, addFireSpeed, boosterTimes, boosterAdd;
    float distance;
  } cases[] = {
      {1, 0, 1, 0, 0.08f},      // exactly the normal gun
      {2, 50, 1, 0, 0.0769f},   // max(10 x 2, 50) = 50 a period: 0.016 s, held to 0.0769
      {2, 50, 2, 50, 0.0769f},  // max(40, 100)
  };
  for (const Case& c : cases) {
    GD::Bullettimes = c.bulletTimes;
    GD::Addfirespeed = c.addFireSpeed;
    GD::BattleItemData->BattleItemBullettimes = c.boosterTimes;
    GD::BattleItemData->BattleItemAddfirespeed = c.boosterAdd;
    std::unique_ptr<Shooter> gun = Make(MainGun(10, 0.0769f, ShooterType::Super));
    ASSERT_NE(dynamic_cast<ShooterSuper*>(gun.get()), nullptr);
    EXPECT_FLOAT_EQ(gun->distance(), c.distance) << c.addFireSpeed + c.boosterAdd;
  }
  // BattleItemBullettimes still holds 2 from the last case.
  GD::Bullettimes = 2;
  GD::Addfirespeed = 50;
  GD::BattleItemData->BattleItemAddfirespeed = 50;
  std::unique_ptr<Shooter> gun = Make(MainGun(10, 0.0769f, ShooterType::Super));
  // 100 a period: 0.008 s; r = 0.0769 / 0.008 = 9.6125, nine bullets a shot.
  EXPECT_EQ(BulletsPerShot(*gun, 1), std::vector<int>{9});
}

TEST_F(FirePatterns, EachTypeMakesItsPatternAndEachShotItsBullets) {
  struct Case {
    ShooterType type;
    // A type_info cannot be copied, so the case refers to it; typeid results live until the
    // program ends.
    const std::type_info& pattern;
    BulletType bullet;
    int perShot;
  } cases[] = {
      {ShooterType::Change, typeid(ShooterChange), BulletType::SmallBullet, 1},
      {ShooterType::Super, typeid(ShooterSuper), BulletType::SmallBullet, 1},
      {ShooterType::GreenBall, typeid(ShooterGreenBall), BulletType::Boomerang, 1},
      {ShooterType::Angle, typeid(ShooterAngle), BulletType::FireBall, 1},
      {ShooterType::Laser, typeid(ShootLaser), BulletType::Lase, 1},
      {ShooterType::Follow, typeid(ShooterFollow), BulletType::Rocket, 1},
      {ShooterType::Thunder, typeid(ShooterThunder), BulletType::Thunder, 2},
      {ShooterType::Defense, typeid(ShootDefense), BulletType::DefenseBullet, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "type " << static_cast<int>(c.type));
    ShooterVO vo = MainGun(10, 0.0769f, c.type);
    if (c.type != ShooterType::Change && c.type != ShooterType::Super) {
      vo.FireDistance = 1.5f;
      vo.FireScale = 1;
      vo.BulletMoveSpeed = 7;
      vo.NetScale = 1;
      vo.Dir = 1;
      vo.AngleMin = 5;
      vo.AngleMax = 10;
    }
    std::unique_ptr<Shooter> pattern = Make(vo);
    ASSERT_NE(pattern, nullptr);
    // Compares the exact dynamic type; a dynamic_cast would also accept a subclass.
    EXPECT_TRUE(typeid(*pattern) == c.pattern);
    pattern->Fire();
    EXPECT_EQ(InUse(c.bullet), c.perShot);
    for (Bullet* bullet : pool().Pool(c.bullet)) {
      EXPECT_EQ(bullet->type, c.bullet);
      // A rocket's own attack is 0, because its damage is dealt by the bomb it leaves.
      if (c.bullet != BulletType::Rocket) {
        EXPECT_FLOAT_EQ(bullet->atk(), 5);
      }
    }
    if (c.type != ShooterType::Change && c.type != ShooterType::Super) {
      EXPECT_FLOAT_EQ(pattern->distance(), 1.5f);
    }
    pool().Clean();
  }
  EXPECT_EQ(Make(MainGun(10, 0.0769f, ShooterType::Constant)), nullptr);
  // The pool's complaints about a wrong template or kind start with this word, so none of the
  // patterns asked for a mismatched bullet.
  EXPECT_FALSE(log.Contains("Bullet"));
}

TEST_F(FirePatterns, SideWeaponShotsLeaveAsTheirWeaponSays) {
  ShooterVO vo;
  vo.FirePower = 3;
  vo.FireDistance = 2;
  vo.BulletMoveSpeed = 6;
  vo.FireScale = 0.8f;
  vo.Dir = -1;
  vo.AngleMin = 5;
  vo.AngleMax = 10;

  vo.Type = ShooterType::Angle;
  // The pattern is a temporary that is gone after this statement; its bullets belong to the pool
  // and stay.
  Make(vo)->Fire();
  auto* ball = static_cast<FireBallBullet*>(pool().Pool(BulletType::FireBall).at(0));
  // The right mount throws outward: clockwise, 5 to 10 degrees.
  EXPECT_LE(ball->transform().rotation(), -5);
  EXPECT_GE(ball->transform().rotation(), -10);

  vo.Type = ShooterType::Thunder;
  Make(vo)->Fire();
  std::vector<Bullet*> bolts = pool().Pool(BulletType::Thunder);
  ASSERT_EQ(bolts.size(), 2u);
  // One shot sends a mirrored pair, the first bolt at 45 degrees and the second at -45.
  EXPECT_FLOAT_EQ(static_cast<ThunderBullet*>(bolts[0])->startAngle(), 45);
  EXPECT_FLOAT_EQ(static_cast<ThunderBullet*>(bolts[1])->startAngle(), -45);
  EXPECT_FLOAT_EQ(bolts[0]->transform().localScale().x, 0.8f);

  vo.Type = ShooterType::GreenBall;
  Make(vo)->Fire();
  Bullet* boomerang = pool().Pool(BulletType::Boomerang).at(0);
  EXPECT_EQ(boomerang->transform().position().xy(), muzzle->transform().position().xy());
  EXPECT_FLOAT_EQ(boomerang->transform().localScale().x, 0.8f);
}

TEST_F(FirePatterns, APatternWhoseMuzzleIsGoneFiresNothing) {
  std::unique_ptr<Shooter> gun = Make(MainGun(10, 0.0769f));
  // Destroyed at once rather than at a frame's end, so Fire already meets a muzzle that no longer
  // exists.
  world.DestroyImmediate(muzzle);
  gun->Fire();
  EXPECT_EQ(InUse(BulletType::SmallBullet), 0);
}

TEST_F(FirePatterns, ANonPositiveRateFiresNothing) {
  for (float count : {0.f, -3.f}) {
    std::unique_ptr<Shooter> gun = Make(MainGun(count, 0.0769f));
    // 0.8 / count has no usable value for 0 or -3, yet the interval must stay above zero.
    EXPECT_GT(gun->distance(), 0);
    gun->Fire();
    EXPECT_EQ(InUse(BulletType::SmallBullet), 0);
  }
  // A gun that had a fraction to carry and then loses its rate fires nothing either.
  std::unique_ptr<Shooter> gun = Make(MainGun(25, 0.0714f));  // 2.23 bullets per shot
  gun->Operation(MainGun(0, 0.0714f));
  // Ten shots are enough for a leftover carry to show, since 0.23 a shot passes 1 by the fifth.
  for (int shot = 0; shot < 10; ++shot) gun->Fire();
  EXPECT_EQ(InUse(BulletType::SmallBullet), 0);
}

TEST_F(FirePatterns, BulletsPerShotHaveAnUpperBound) {
  struct Case {
    float count, fireSpeedMax;
  };
  // Unbounded, these would ask for about 89 million, 31 billion and infinitely many bullets a
  // shot. The last two do not fit a 32-bit int, and converting such a float to int is undefined.
  for (const Case& c : {Case{1e9f, 0.0714f}, Case{25, 1e9f}, Case{25, std::numeric_limits<float>::infinity()}}) {
    SCOPED_TRACE(::testing::Message() << c.count << " " << c.fireSpeedMax);
    std::unique_ptr<Shooter> gun = Make(MainGun(c.count, c.fireSpeedMax));
    gun->Fire();
    gun->Fire();
    EXPECT_GE(InUse(BulletType::SmallBullet), 1);
    // The limit covers both shots together, so it allows 40 for each.
    EXPECT_LE(InUse(BulletType::SmallBullet), 80);
    pool().Clean();
  }
}

TEST_F(FirePatterns, TheCraftsMainGunFiresPooledBulletsWhileTheFingerIsDown) {
  GameJson& tables = GameJson::Instance();
  tables.FireSpeedJson.Assign({{10, "1"}});
  tables.FirePowerJson.Assign({{"5", "1"}});
  Player* craft = PlayerManager::Instance().LeaderSpawn();
  ASSERT_NE(craft, nullptr);
  GD::GameState = GameState::Gaming;
  PlayerManager::Instance().LeaderRest();
  world.input().PressFinger({540, 960});
  // One bullet every 0.08 s, each back in the pool about 0.46 s after it left.
  Seconds(0.5);
  // The pool's size counts the bullets ever made, in use or free, so reuse keeps it level: 0.5 /
  // 0.08 is about six shots.
  const int made = static_cast<int>(pool().Pool(BulletType::SmallBullet).size());
  EXPECT_GE(made, 5);
  EXPECT_LE(made, 7);
  EXPECT_GE(InUse(BulletType::SmallBullet), 5);
  // The finger is still down, so the gun has to be paused before the pool is cleaned, or its next
  // shot would take bullets out again.
  PlayerManager::Instance().PauseLeader(false, false);
  pool().Clean();
  EXPECT_EQ(InUse(BulletType::SmallBullet), 0);
  // Long enough for about six more shots, if the gun were still firing.
  Seconds(0.5);
  EXPECT_EQ(InUse(BulletType::SmallBullet), 0);
}

}  // namespace
}  // namespace drovelGame::testing
