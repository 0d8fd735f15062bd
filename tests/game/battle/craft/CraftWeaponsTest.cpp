/*
 * Checks how the stored ids and levels in GameGlobalData, together with the JSON tables, become
 * the value objects for the main gun and the side weapons, and how the craft mounts those weapons.
 * The first tests call PlayerManager's Create functions without a craft; the later ones spawn one
 * and look at its two mounts. Expected numbers come from the fixture's tables, where a value's
 * digits name its column and its level.
 */
#include "tests/game/battle/craft/CraftFixture.h"

namespace drovelGame::testing {
namespace {

using GD = GameGlobalData;

class CraftWeapons : public CraftFixture {
 protected:
  // Stat levels 1 and 2 of every weapon.
  void SetOwnLevels() {
    // Each weapon owns two neighbouring entries, so weapon 3 uses 6 and 7. The two levels differ
    // so that a mix-up between them shows in the values.
    for (int id = 0; id < 5; ++id) {
      GD::WeaponLevels[id * 2] = 1;
      GD::WeaponLevels[id * 2 + 1] = 2;
    }
  }
};

// Weapon 3, for example, reads FireScale_4 at level 1 (4.1) and FirePower_4 at level 2 ("42"), and
// takes distance 1.5 + 3 and bullet speed 7 + 3 from its own row. Weapon 1 differs: its distance
// is the levelled FireDistance_2, 2.1, and not the 2.5 of its row.
TEST_F(CraftWeapons, EachWeaponIdBuildsItsPatternFromItsColumns) {
  SetOwnLevels();
  struct Case {
    int id;
    ShooterType type;
    float fireScale, fireDistance, bulletSpeed, netScale, firePower;
  } cases[] = {
      {0, ShooterType::GreenBall, 1.1f, 1.5f, 7, 0, 12},    {1, ShooterType::Angle, 0, 2.1f, 8, 0, 22},
      {2, ShooterType::Defense, 3.1f, 3.5f, 0, 0, 32},      {3, ShooterType::Follow, 4.1f, 4.5f, 10, 0, 42},
      {4, ShooterType::Thunder, 5.1f, 5.5f, 11, 50.1f, 52},
  };
  for (const Case& c : cases) {
    GD::WeaponID = c.id;
    const WeaponVOs vos = PlayerManager::CreateWeaponVO();
    for (int index = 0; index < 2; ++index) {
      const ShooterVO& vo = vos[index];
      SCOPED_TRACE(::testing::Message() << "weapon " << c.id << " mount " << index);
      EXPECT_EQ(vo.Type, c.type);
      EXPECT_FLOAT_EQ(vo.FireScale, c.fireScale);
      EXPECT_FLOAT_EQ(vo.FireDistance, c.fireDistance);
      EXPECT_FLOAT_EQ(vo.BulletMoveSpeed, c.bulletSpeed);
      EXPECT_FLOAT_EQ(vo.NetScale, c.netScale);
      EXPECT_FLOAT_EQ(vo.FirePower, c.firePower);
      EXPECT_FLOAT_EQ(vo.Dir, index == 0 ? 1 : -1);
      // Mount 0 has no offset and mount 1 has half the fire distance, so weapon 0 gives 0 and 1.5
      // x 0.5 = 0.75.
      EXPECT_FLOAT_EQ(vo.FireDistanceOffset, c.fireDistance * 0.5f * index);
      // Only weapon 0 has a FireDistanceOffset of 1 in the fixture's rows.
      EXPECT_EQ(vo.IsInterval, c.id == 0);
      EXPECT_EQ(vo.FireBulletCount, 0);
      EXPECT_EQ(vo.FireSpeedMax, 0);
    }
  }
}

// The trial applies in states 1, 2 and 4, and only if the trial weapon is the equipped one. In the
// last case state 2 with trial weapon 1 leaves weapon 3 at its own levels.
TEST_F(CraftWeapons, TheMaximumLevelTrialUsesTheTablesTopLevels) {
  SetOwnLevels();
  GD::WeaponID = 3;
  // LevelMax {4, 3}: levels 3 and 2 on trial; the player's own 1 and 2 otherwise.
  struct Case {
    int state;
    int trialWeapon;
    float fireScale, firePower;
  } cases[] = {
      {1, 3, 4.3f, 42}, {2, 3, 4.3f, 42}, {4, 3, 4.3f, 42}, {0, 3, 4.1f, 42}, {3, 3, 4.1f, 42}, {2, 1, 4.1f, 42},
  };
  for (const Case& c : cases) {
    GD::MaxWeaponState = c.state;
    GD::TempWeaponID = c.trialWeapon;
    const ShooterVO vo = PlayerManager::CreateWeaponVO(0);
    EXPECT_FLOAT_EQ(vo.FireScale, c.fireScale) << "state " << c.state << " trial " << c.trialWeapon;
    EXPECT_FLOAT_EQ(vo.FirePower, c.firePower) << "state " << c.state << " trial " << c.trialWeapon;
  }
  // Entry 7 is weapon 3's power level. Until now it equalled the trial's level 2, so the power was
  // 42 either way; at 0 the two sources differ, 42 on trial and 40 without.
  GD::WeaponLevels[7] = 0;
  GD::TempWeaponID = 3;
  GD::MaxWeaponState = 1;
  EXPECT_FLOAT_EQ(PlayerManager::CreateWeaponVO(0).FirePower, 42);  // the trial's level 2
  GD::MaxWeaponState = 0;
  EXPECT_FLOAT_EQ(PlayerManager::CreateWeaponVO(0).FirePower, 40);
}

// Level 1 selects the second row of each table: 25 bullets and "2K", which is read as 2000. The
// output is their product, 50000.
TEST_F(CraftWeapons, MainGunTakesTheUpgradeRowsAndTheShortestInterval) {
  GD::FireSpeedLevel = 1;
  GD::FirePowerLevel = 1;
  const ShooterVO vo = PlayerManager::CreateShooterVO();
  EXPECT_EQ(vo.Type, ShooterType::Change);
  EXPECT_EQ(vo.FireBulletCount, 25);
  EXPECT_FLOAT_EQ(vo.FirePower, 2000);
  EXPECT_FLOAT_EQ(vo.FireSpeedMax, 0.0714f);
  EXPECT_FLOAT_EQ(vo.BulletMoveSpeed, 0.35f);
  EXPECT_DOUBLE_EQ(PlayerManager::Instance().GetOutputFire(), 25.0 * 2000);

  // Most of the counts sit on either side of a step, such as 19 and 20 or 199 and 200, to fix
  // which side the limit belongs to. Above 220 the interval gets no shorter.
  struct Case {
    int count;
    float fireSpeedMax;
  } cases[] = {{0, 0.0769f},  {19, 0.0769f},  {20, 0.0714f},  {39, 0.0714f},  {40, 0.0667f},
               {99, 0.0588f}, {100, 0.0556f}, {159, 0.05f},   {160, 0.0476f}, {199, 0.0455f},
               {200, 0.04f},  {219, 0.04f},   {220, 0.0357f}, {5000, 0.0357f}};
  for (const Case& c : cases) {
    // The table is replaced by a single row, so level 0 has to be selected for the lookup to hit
    // it.
    GameJson::Instance().FireSpeedJson.Assign({{c.count, "1"}});
    GD::FireSpeedLevel = 0;
    EXPECT_FLOAT_EQ(PlayerManager::CreateShooterVO().FireSpeedMax, c.fireSpeedMax) << c.count;
  }
}

// An id of -1 means no side weapon and is a normal state: the craft shows its default decorations,
// and nothing may be logged as out of range.
TEST_F(CraftWeapons, NoSideWeaponShowsTheDefaultsAndIgnoresWeaponCalls) {
  GD::WeaponID = -1;
  EXPECT_FALSE(PlayerManager::CreatePlayerVO().weapons.has_value());
  Player& player = Spawn();
  for (const auto& decoration : player.objDefaultWeapon) EXPECT_TRUE(decoration->activeSelf());
  EXPECT_EQ(player.weapon(0), nullptr);
  GD::GameState = GameState::Gaming;
  PlayerManager::Instance().SetWeaponsShooting(true);
  EXPECT_FALSE(player.isShootWeapon());
  PlayerManager::Instance().ChangeLeaderWeapon();
  EXPECT_EQ(player.weapon(0), nullptr);
  EXPECT_FALSE(log.Contains("out of range"));
}

TEST_F(CraftWeapons, TheStoredWeaponIsMountedLeftAndRightAndRebuiltOnChange) {
  GD::WeaponID = 2;
  Player& player = Spawn();
  for (const auto& decoration : player.objDefaultWeapon) EXPECT_FALSE(decoration->activeSelf());
  for (int index = 0; index < 2; ++index) {
    Weapon* weapon = player.weapon(index);
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(weapon->transform().parent(), &player.shooterOtherPosArry[index]->transform());
    // Object names count from 1, so id 2 gives player_weapon_3 and id 4 below gives
    // player_weapon_5.
    EXPECT_EQ(weapon->gameObject().name(), "player_weapon_3");
  }
  EXPECT_EQ(player.GetPlayerVO().weapons->at(1).Type, ShooterType::Defense);

  Weapon* oldLeft = player.weapon(0);
  // Writing the id alone does not touch the craft; the mounts are rebuilt by the
  // ChangeLeaderWeapon call that follows.
  GD::WeaponID = 4;
  PlayerManager::Instance().ChangeLeaderWeapon();
  ASSERT_NE(player.weapon(0), nullptr);
  EXPECT_NE(player.weapon(0), oldLeft);
  EXPECT_EQ(player.weapon(0)->gameObject().name(), "player_weapon_5");
  EXPECT_EQ(player.GetPlayerVO().weapons->at(0).Type, ShooterType::Thunder);
  // The replaced weapon may stay under its mount until the frame is over, so the children are
  // counted after a step.
  world.StepFrames(1);
  EXPECT_EQ(player.shooterOtherPosArry[0]->transform().childCount(), 1);
}

// The sprites are raised by the layer's 40 when the craft is set up. Doing that again on a second
// spawn would lift them by another 40, and mounting again would leave two weapons on each side.
TEST_F(CraftWeapons, ASecondSpawnKeepsTheSortingOrdersAndOnePairOfWeapons) {
  GD::WeaponID = 2;
  Player& player = Spawn();
  std::vector<int> orders;
  for (const auto& renderer : player.renderers()) orders.push_back(renderer->sortingOrder());
  // The shield is hidden, so its sprite is found only with inactive children included.
  const int shieldOrder = player.shield()->GetComponentInChildren<engine::SpriteRenderer>(true)->sortingOrder();
  ASSERT_EQ(&Spawn(), &player);
  world.StepFrames(1);
  std::vector<int> again;
  for (const auto& renderer : player.renderers()) again.push_back(renderer->sortingOrder());
  EXPECT_EQ(again, orders);
  EXPECT_EQ(player.shield()->GetComponentInChildren<engine::SpriteRenderer>(true)->sortingOrder(), shieldOrder);
  for (int index = 0; index < 2; ++index) {
    EXPECT_EQ(player.shooterOtherPosArry[static_cast<size_t>(index)]->transform().childCount(), 1) << index;
    ASSERT_NE(player.weapon(index), nullptr);
    EXPECT_EQ(player.weapon(index)->transform().parent(),
              &player.shooterOtherPosArry[static_cast<size_t>(index)]->transform());
  }
}

// The tables hold ids 0 to 4. Beyond them the result is an empty value object of type Constant
// with no power, plus a log line naming the id.
TEST_F(CraftWeapons, AnOutOfRangeWeaponIdIsHarmless) {
  for (int id : {5, 9, 1000}) {
    GD::WeaponID = id;
    const ShooterVO vo = PlayerManager::CreateWeaponVO(1);
    EXPECT_EQ(vo.Type, ShooterType::Constant) << id;
    EXPECT_EQ(vo.FirePower, 0) << id;
  }
  EXPECT_TRUE(log.Contains("CreateWeaponVO WeaponID is out of range:1000"));
  // The same must hold for a whole craft: it spawns, starts a level and is told to shoot without
  // ever getting a side weapon.
  GD::WeaponID = 7;
  Player& player = Spawn();
  EXPECT_EQ(player.weapon(0), nullptr);
  EXPECT_EQ(player.weapon(1), nullptr);
  GD::GameState = GameState::Gaming;
  PlayerManager::Instance().LeaderRest();
  PlayerManager::Instance().SetWeaponsShooting(true);
  world.StepFrames(2);
  // No weapon was mounted and none fires: only the main gun's pattern exists.
  for (const auto& mount : player.shooterOtherPosArry) EXPECT_EQ(mount->transform().childCount(), 0);
  EXPECT_EQ(player.weapon(0), nullptr);
  EXPECT_EQ(shots.spawned.size(), 1u);
}

}  // namespace
}  // namespace drovelGame::testing
