/*
 * Tests when the craft's side weapons fire, by counting shots per muzzle, and how the chance of
 * the next weapon trial is set. The production shooter manager is replaced by one whose patterns
 * only count and wait a fixed 0.5 s. A test mounts a weapon by id, starts one or both copies,
 * steps just short of or past a due time and compares counts. Index 0 is the left copy and index 1
 * the right. The trial tests use a fixture of their own without a craft.
 */
#include "engine/core/World.h"
#include "game/battle/WeaponMaxManager.h"
#include "game/battle/weapons/DefenseWeapon.h"
#include "game/battle/weapons/FollowRocketWeapon.h"
#include "game/battle/weapons/GreenBallWeapon.h"
#include "game/battle/weapons/ThunderWeapon.h"
#include "game/core/PlayerPrefs.h"
#include "engine/store/KeyValueStore.h"
#include "tests/game/battle/craft/CraftFixture.h"

#include <map>

namespace drovelGame::testing {
namespace {

using GD = GameGlobalData;

// Patterns that count their shots per muzzle and wait `interval` seconds between them.
class MuzzleShooter : public Shooter {
 public:
  // Keeps a reference to the shared map, which must outlive the shooter. The muzzle serves only as
  // the key.
  MuzzleShooter(std::map<const engine::Transform*, int>& shots, float interval, engine::Transform* muzzle)
      : shots_(shots), interval_(interval), muzzle_(muzzle) {}
  // A muzzle's first shot creates its entry at zero before counting it.
  void Fire() override { ++shots_[muzzle_]; }
  void Operation(const ShooterVO& vo) override {
    _distance = interval_;
    dir = vo.Dir;
  }
  float dir = 0;

 private:
  std::map<const engine::Transform*, int>& shots_;
  float interval_;
  const engine::Transform* muzzle_;
};

class MuzzleShooters : public ShooterManager {
 public:
  MuzzleShooters(std::map<const engine::Transform*, int>& shots, float interval) : shots_(shots), interval_(interval) {}
  std::unique_ptr<Shooter> Spawn(const ShooterVO& vo, engine::Transform* parent) override {
    // Patterns of type Change wait 100 s, longer than the few seconds these tests run, so they add
    // no shots. The muzzle used as key is the parent handed in here.
    auto shooter = std::make_unique<MuzzleShooter>(shots_, vo.Type == ShooterType::Change ? 100.f : interval_, parent);
    shooter->Init(vo, parent);
    return shooter;
  }

 private:
  std::map<const engine::Transform*, int>& shots_;
  float interval_;
};

// The craft on the idle field with side weapon `id` mounted, its patterns shooting every 0.5 s.
class SideWeapons : public CraftFixture {
 protected:
  static constexpr float kInterval = 0.5f;

  // The craft fixture's scene, with patterns of a longer interval in place of its counting ones.
  SideWeapons() {
    // The base constructor has already built its scene with its own shooters. This drops that
    // state and installs the new managers before the tables and the view are set up again. The map
    // is a member, so it exists by the time the manager takes its reference.
    Singletons::ResetAll();
    GameJson::Instance().Reset();
    GameGlobalData::ResetToDefaults();
    RegisterGameComponents();
    Singleton<ShooterManager>::Install(std::make_unique<MuzzleShooters>(muzzleShots, kInterval));
    Singleton<CoinManager>::Install(std::make_unique<RecordingDrops>(drops));
    UseTables();
    UIViewManager::Instance().Init();
  }

  Player& Mount(int id) {
    // The id has to be set before the craft is spawned, since that is when its weapons are
    // mounted.
    GD::WeaponID = id;
    Player& player = Spawn();
    world.StepFrames(1);
    return player;
  }
  int Shots(const Player& player, int index) {
    // Finds the count by the address of the ShooterPos child, so this must be the same transform
    // the weapon passed as its shooter's parent. A muzzle that has not fired reads as 0.
    return muzzleShots[player.weapon(index)->transform().Find("ShooterPos")];
  }
  void StartWeapons(Player& player) {
    for (int index = 0; index < 2; ++index) player.weapon(index)->SetShooting(true);
  }

  std::map<const engine::Transform*, int> muzzleShots;
};

TEST_F(SideWeapons, WithoutAFirstDelayBothCopiesFireInStepAndFollowTheTimeScale) {
  Player& player = Mount(1);  // FireDistanceOffset 0 in these tables: no delay for the right copy
  StartWeapons(player);
  world.StepSeconds(0.45);
  EXPECT_EQ(Shots(player, 0), 0) << "the first shot comes one interval after the start";
  world.StepSeconds(0.1);
  EXPECT_EQ(Shots(player, 0), 1);
  EXPECT_EQ(Shots(player, 1), 1);
  // The finger lifted: the game runs at a tenth, and so do the weapons' timers.
  world.time().timeScale = 0.1f;
  // At a tenth, 4 s are 0.4 s of weapon time. With the 0.05 s left from before the timers stand at
  // 0.45 s, and the next 0.6 s brings them to 0.51 s, just past the second shot.
  world.StepSeconds(4);
  EXPECT_EQ(Shots(player, 0), 1);
  world.StepSeconds(0.6);
  EXPECT_EQ(Shots(player, 0), 2);
  EXPECT_EQ(Shots(player, 1), 2);
}

TEST_F(SideWeapons, AFirstDelayStartsTheRightCopyHalfAnIntervalOfTheTableLater) {
  Player& player = Mount(0);  // FireDistanceOffset 1: the right copy waits 1.5 x 0.5 s first
  StartWeapons(player);
  EXPECT_FALSE(player.weapon(0)->isDelaying());
  EXPECT_TRUE(player.weapon(1)->isDelaying());
  // The left copy fired at 0.5 s. The right one has just ended its 0.75 s delay, but its first
  // shot comes an interval later, at 1.25 s, which the next step to 1.26 s reaches.
  world.StepSeconds(0.76);
  EXPECT_EQ(Shots(player, 0), 1);
  EXPECT_EQ(Shots(player, 1), 0);
  EXPECT_TRUE(player.weapon(1)->isFiring());
  world.StepSeconds(0.5);
  EXPECT_EQ(Shots(player, 1), 1);
}

TEST_F(SideWeapons, StartingAFiringWeaponRestartsItsOnlyTimer) {
  Player& player = Mount(1);
  Weapon& left = *player.weapon(0);
  left.SetShooting(true);
  world.StepSeconds(0.4);
  left.SetShooting(true);
  // That is 0.8 s after the first start but only 0.4 s after the second, so a shot here would mean
  // the old timer was still running.
  world.StepSeconds(0.4);
  EXPECT_EQ(Shots(player, 0), 0) << "the restart begins a new interval";
  world.StepSeconds(0.11);
  EXPECT_EQ(Shots(player, 0), 1);
  world.StepSeconds(0.5);
  EXPECT_EQ(Shots(player, 0), 2) << "one timer, not two";
  left.SetShooting(false);
  world.StepSeconds(2);
  EXPECT_EQ(Shots(player, 0), 2);
  EXPECT_FALSE(left.isFiring());
}

TEST_F(SideWeapons, OnlyTheLeftThunderCopyShootsAtTheMomentOfItsTurn) {
  Player& player = Mount(4);
  StartWeapons(player);
  // Ticks come every 0.5 s and each shot follows 0.2 s later: at 0.7, 1.2 and 1.7 s. The steps
  // below stop at 0.71 s with one shot and at 1.71 s with three.
  world.StepSeconds(0.51);
  EXPECT_EQ(Shots(player, 0), 0) << "the tick starts the turn; its animation shoots 0.2 s in";
  world.StepSeconds(0.2);
  EXPECT_EQ(Shots(player, 0), 1);
  EXPECT_EQ(Shots(player, 1), 0);
  world.StepSeconds(1);
  EXPECT_EQ(Shots(player, 0), 3);
  EXPECT_EQ(Shots(player, 1), 0) << "the right copy turns but never shoots";
}

TEST_F(SideWeapons, TheMountsDecorationsGoWhileTheyAreOutAndComeBack) {
  {
    Player& player = Mount(0);
    auto* boomerang = dynamic_cast<GreenBallWeapon*>(player.weapon(0));
    ASSERT_NE(boomerang, nullptr);
    boomerang->SetShooting(true);
    world.StepSeconds(0.51);
    EXPECT_FALSE(boomerang->tranBullet->activeSelf()) << "thrown";
    boomerang->SetShooting(false);
    EXPECT_TRUE(boomerang->tranBullet->activeSelf());
  }
  {
    Player& player = Mount(3);
    auto* rocket = dynamic_cast<FollowRocketWeapon*>(player.weapon(0));
    ASSERT_NE(rocket, nullptr);
    rocket->SetShooting(true);
    world.StepSeconds(0.51);
    EXPECT_FALSE(rocket->ObjRocket->activeSelf()) << "launched";
    // At 2.51 s a reload counted from the first launch at 0.5 s would be over. The rocket is still
    // hidden because the launches every 0.5 s keep restarting it.
    world.StepSeconds(2);
    EXPECT_FALSE(rocket->ObjRocket->activeSelf()) << "each launch restarts the 2 s reload";
    rocket->SetShooting(false);
    EXPECT_TRUE(rocket->ObjRocket->activeSelf()) << "a stop ends the reload";
  }
}

TEST_F(SideWeapons, TheGuardOrbFiresOncePerStartOnItsMountsSide) {
  Player& player = Mount(2);
  auto* left = dynamic_cast<DefenseWeapon*>(player.weapon(0));
  auto* right = dynamic_cast<DefenseWeapon*>(player.weapon(1));
  ASSERT_NE(left, nullptr);
  ASSERT_NE(right, nullptr);
  // The direction the weapon put in its ShooterVO tells the sides apart: 0 for the left mount and
  // 1 for the right.
  EXPECT_FLOAT_EQ(dynamic_cast<MuzzleShooter*>(left->shooter())->dir, 0);
  EXPECT_FLOAT_EQ(dynamic_cast<MuzzleShooter*>(right->shooter())->dir, 1);
  StartWeapons(player);
  // Six intervals of 0.5 s pass, yet each orb is fired only once.
  world.StepSeconds(3);
  EXPECT_EQ(Shots(player, 0), 1);
  EXPECT_EQ(Shots(player, 1), 1);
  EXPECT_FALSE(left->sprBullet->gameObject().activeSelf()) << "the orb is out";
  left->SetShooting(false);
  EXPECT_TRUE(left->sprBullet->gameObject().activeSelf());
}

class TrialChance : public ::testing::Test {
 protected:
  TrialChance() {
    Singletons::ResetAll();
    GD::ResetToDefaults();
    // Preferences go to a store owned by the fixture. The destructor detaches it in its body,
    // before the member itself is destroyed.
    PlayerPrefs::Use(&store);
    GameJson::Instance().CommonJson.Assign({{55}, {30}});
  }
  ~TrialChance() override {
    GameJson::Instance().Reset();
    PlayerPrefs::Use(nullptr);
    Singletons::ResetAll();
  }
  engine::KeyValueStore store{":memory:"};
};

TEST_F(TrialChance, ARunsEndSetsTheChanceOfTheNextTrialFromTheSixthLevelOn) {
  struct Case {
    int actualLevel;
    bool passed;
    int openedToday;
    double chance;
  } cases[] = {{5, true, 0, 55}, {5, false, 0, 55}, {6, true, 0, 10}, {6, false, 1, 30}, {6, false, 0, 100}};
  for (const Case& c : cases) {
    // The call below overwrites this entry, so it is put back for each case; otherwise an
    // unchanged 55 could not be told from a leftover.
    GameJson::Instance().CommonJson[0].Value = 55;
    // CurLevel counts from zero, so level 6 is stored as 5.
    GD::CurLevel = c.actualLevel - 1;
    WeaponMaxManager::Instance().SetMaxOpenToday(c.openedToday);
    WeaponMaxManager::Instance().ShowMaxWeapon(c.passed);
    EXPECT_EQ(GameJson::Instance().CommonJson[0].Value, c.chance) << c.actualLevel << " " << c.passed;
  }
  // The default of -1 tells a stored 0, written by the last case, from a key that was never saved.
  EXPECT_EQ(store.GetInt("MaxOpenToday", -1), 0);
  WeaponMaxManager::Instance().SetMaxOpenToday(1);
  // Clears only the value in memory, so the 1 expected below can come from nowhere but the store.
  WeaponMaxManager::Instance().MaxOpenToday = 0;
  WeaponMaxManager::Instance().InitMaxOpenToday();
  EXPECT_EQ(WeaponMaxManager::Instance().MaxOpenToday, 1);
}

}  // namespace
}  // namespace drovelGame::testing
