/*
 * Creates the leader and the wingman, passes the battle's commands to them and builds the records
 * of stats they are set up with. Spawn keeps one role per template name and returns it again on
 * the next call. The leader comes first: WingmanSpawn copies its record and gives null without it.
 * The Create methods read the globals and config tables afresh on each call, so a record shows the
 * state at the time it was built. Both craft are held by references that can turn null, and
 * commands to a missing craft do nothing.
 */
#include "game/battle/PlayerManager.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/battle/Wingman.h"
#include "game/battle/craft/Player.h"
#include "game/battle/craft/RoleBase.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameUtils.h"
#include "game/core/ResPath.h"
#include "game/core/UIViewManager.h"
#include "game/core/config/GameJson.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>

namespace drovelGame {

namespace {

using GD = GameGlobalData;

constexpr float kMainBulletMoveSpeed = 0.35f;
// The switch in CreateWeaponVO has one case per id up to this one, so a further weapon needs both
// changed.
constexpr int kLastWeaponID = 4;

// The shortest interval between main-gun shots, by bullets per 0.8 s: one step per 20 bullets.
float FireSpeedMaxFor(int count) {
  constexpr std::array<float, 12> kSteps{0.0769f, 0.0714f, 0.0667f, 0.0625f, 0.0588f, 0.0556f,
                                         0.0526f, 0.05f,   0.0476f, 0.0455f, 0.04f,   0.0357f};
  // Also keeps a negative count from becoming a huge index below.
  if (count < 20) return kSteps.front();
  // 45 bullets give step 2, 0.0667 s; from 220 on the last entry holds.
  const int step = count / 20;
  return step >= static_cast<int>(kSteps.size()) ? kSteps.back() : kSteps[static_cast<size_t>(step)];
}

// The maximum-level trial of the selected weapon runs in trial states 1, 2 and 4.
bool OnMaxLevelTrial() {
  const int state = GD::MaxWeaponState;
  return (state == 1 || state == 2 || state == 4) && GD::TempWeaponID == GD::WeaponID;
}

int MaxLevel(const WeaponStruct& weapon, size_t stat) {
  // The highest level is one below LevelMax: 30 gives 29. A weapon without this stat gives 0.
  return stat < weapon.LevelMax.size() ? weapon.LevelMax[stat] - 1 : 0;
}

float Units(const std::string& text) { return GameUtils::UnitToFloat(text); }

// Table stats are doubles; one past the float range would make the narrowing undefined.
float Narrow(double value) {
  if (!std::isfinite(value)) return 0;
  return static_cast<float>(std::clamp(value, -static_cast<double>(FLT_MAX), static_cast<double>(FLT_MAX)));
}

}  // namespace

Player* PlayerManager::LeaderSpawn() {
  const PlayerVO vo = CreatePlayerVO();
  auto* leader = dynamic_cast<Player*>(Spawn(vo, nullptr));
  // Stored before the test, so a failed spawn also clears the former leader.
  _leader = leader;
  if (!leader) return nullptr;
  leader->Init(vo, UIViewManager::Instance().GetLayerTran(UIViewManager::LAYER_SPRITE));
  leader->SetShooter(vo.shooter, false);
  return leader;
}

RoleBase* PlayerManager::Spawn(const PlayerVO& vo, engine::Transform* parent) {
  (void)parent;
  if (auto found = _Dic.find(vo.name); found != _Dic.end()) {
    if (RoleBase* role = found->second.Get()) {
      // A reused role is only switched on here; the callers run Init and SetShooter on it again.
      role->gameObject().SetActive(true);
      return role;
    }
  }
  engine::World* world = engine::World::Current();
  if (!world) {
    engine::log::Warn("PlayerManager Spawn without a scene:{}", vo.name);
    return nullptr;
  }
  engine::GameObject* object = world->Instantiate(vo.name);
  RoleBase* role = object->GetComponent<RoleBase>();
  if (!role) {
    engine::log::Warn("PlayerManager Spawn role is null:{}", vo.name);
    world->DestroyImmediate(object);
    return nullptr;
  }
  _Dic[vo.name] = role;
  return role;
}

// Rebuilds the shooter and weapon records from the current globals, then resumes. ResetShoot
// follows only if the leader had been disabled.
void PlayerManager::LeaderRest() {
  Player* leader = _leader.Get();
  if (!leader) return;
  const PlayerVO vo = CreatePlayerVO();
  leader->SetShooter(vo.shooter, false);
  leader->SetWeapon(vo.weapons);
  ContinueLeader(false, true);
}

void PlayerManager::SetWeaponsShooting(bool isShoot) {
  if (Player* leader = _leader.Get()) {
    leader->SetShootWeaponState(false);
    leader->SetWeaponsSetShooting(isShoot);
  }
}

void PlayerManager::LeaderScale() {
  if (Player* leader = _leader.Get()) leader->ZoomOut();
}

void PlayerManager::ContinueLeader(bool protect, bool isShoot) {
  Player* leader = _leader.Get();
  if (!leader) return;
  // Read before enabling: only a leader that was really off gets ResetShoot, so one already
  // running does not start over.
  const bool wasEnabled = leader->enabled();
  leader->SetEnabled(true);
  if (protect) {
    leader->Protect();
    return;
  }
  if (!wasEnabled && isShoot) leader->ResetShoot();
  if (!isShoot) leader->SetTouchState(false);
}

void PlayerManager::PauseLeader(bool isMove, bool isUnActiveCollider) {
  Player* leader = _leader.Get();
  if (!leader) return;
  leader->SetShooting(false);
  // With isMove the leader stays enabled, so a later ContinueLeader will not call ResetShoot.
  leader->SetEnabled(isMove);
  leader->StopFade();
  leader->SetWeaponsSetShooting(false);
  // The flag decides whether the collider is changed at all; its new state is isMove.
  if (isUnActiveCollider) leader->SetCollider2DEnable(isMove);
}

void PlayerManager::PauseLeaderWeapon() {
  if (Player* leader = _leader.Get()) leader->SetWeaponsSetShooting(false);
}

void PlayerManager::LeaderHurt() {
  if (Player* leader = _leader.Get()) leader->Hurt();
}

void PlayerManager::LeaderDie() {
  if (Player* leader = _leader.Get()) leader->Die();
}

void PlayerManager::Reset(bool isTouch) {
  if (Player* leader = _leader.Get()) leader->Reset(isTouch);
}

void PlayerManager::ChangeLeaderWeapon() {
  if (Player* leader = _leader.Get()) leader->ChangeWeapon(CreateWeaponVO());
}

void PlayerManager::ChangeLeaderShooter(ShooterType type, bool isEffect, bool isRestShoot) {
  (void)isEffect;
  Player* leader = _leader.Get();
  if (!leader) return;
  ShooterVO vo = CreateShooterVO();
  // Only the pattern changes; power, rate and speed are those of a fresh record.
  vo.Type = type;
  leader->SetShooter(vo, true);
  leader->SetShooting(false);
  if (isRestShoot) leader->ResetShoot();
  ChangeWingmanShooter(type);
}

void PlayerManager::ChangeWingmanShooter(ShooterType type) {
  Wingman* wingman = _wingman.Get();
  // The pooled wingman may exist while inactive, and is then left alone.
  if (!wingman || !wingman->gameObject().activeSelf()) return;
  ShooterVO vo = CreateShooterVO();
  vo.Type = type;
  wingman->SetShooter(vo, true);
}

void PlayerManager::BattleItemSetSheild(bool isActive) {
  if (Player* leader = _leader.Get()) leader->ShieldItemActive(isActive);
}

void PlayerManager::LeaderDropItems(CoinManager::Type type) {
  Player* leader = _leader.Get();
  if (!leader) return;
  CoinManager::Instance().Sqawn(leader->transform().localPosition().xy(), type, {0, 1}, true);
}

Wingman* PlayerManager::WingmanSpawn() {
  Player* leader = _leader.Get();
  if (!leader) return nullptr;
  const PlayerVO vo = leader->GetPlayerVO();
  PlayerVO pooled = vo;
  // The name picks both the template and the pool entry; under the leader's name Spawn would look
  // up the leader. Init below still gets the unchanged record.
  pooled.name = ResPath::WINGMAN;
  auto* wingman = dynamic_cast<Wingman*>(Spawn(pooled, nullptr));
  _wingman = wingman;
  if (!wingman) return nullptr;
  wingman->Init(vo, UIViewManager::Instance().GetLayerTran(UIViewManager::LAYER_SPRITE));
  wingman->SetShooter(vo.shooter, false);
  return wingman;
}

void PlayerManager::WingmanOut() {
  if (Wingman* wingman = _wingman.Get()) wingman->Stop();
}

void PlayerManager::WingmanPause() {
  if (Wingman* wingman = _wingman.Get()) wingman->SetShooting(false);
}

void PlayerManager::WingmanPlay() {
  if (Wingman* wingman = _wingman.Get()) wingman->SetShooting(true);
}

engine::Transform* PlayerManager::GetLeader() const {
  Player* leader = _leader.Get();
  return leader ? &leader->transform() : nullptr;
}

Player* PlayerManager::GetLeaderObj() const { return _leader.Get(); }

Wingman* PlayerManager::GetWingman() const { return _wingman.Get(); }

bool PlayerManager::IsLeaderTouch() const {
  const Player* leader = _leader.Get();
  return leader && leader->isTouch();
}

double PlayerManager::GetOutputFire() const { return GD::GetOutputFire(); }

PlayerVO PlayerManager::CreatePlayerVO() {
  PlayerVO vo;
  vo.name = ResPath::PLAYER_VIP;
  vo.shooter = CreateShooterVO();
  // A negative id means no side weapon, and weapons keeps its default.
  if (GD::WeaponID >= 0) vo.weapons = CreateWeaponVO();
  return vo;
}

ShooterVO PlayerManager::CreateShooterVO() {
  // One count feeds both the bullet number and, through FireSpeedMaxFor, the shortest interval.
  const int count = GD::GetFireSpeedData().Count;
  ShooterVO vo;
  vo.FireBulletCount = static_cast<float>(count);
  vo.FirePower = Units(GD::GetFirePowerData().Power);
  vo.FireSpeedMax = FireSpeedMaxFor(count);
  vo.BulletMoveSpeed = kMainBulletMoveSpeed;
  vo.Type = ShooterType::Change;
  return vo;
}

// A mirrored pair: Dir is 1 for index 0 and -1 for index 1.
WeaponVOs PlayerManager::CreateWeaponVO() { return {CreateWeaponVO(0), CreateWeaponVO(1)}; }

// Builds one side weapon's record from three rows: the weapon's own, the row of its first level
// for reach or size, and the row of its second level for power. Each pattern fills only the fields
// its case sets; the others keep their defaults.
ShooterVO PlayerManager::CreateWeaponVO(int index) {
  const GameJson& tables = GameJson::Instance();
  const int id = GD::WeaponID;
  ShooterVO vo;
  vo.Dir = index == 0 ? 1.f : -1.f;
  if (id < 0 || id > kLastWeaponID || !tables.WeaponJson.Has(id)) {
    // No side weapon, or one outside the table: a record with no pattern.
    if (id >= 0) engine::log::Warn("CreateWeaponVO WeaponID is out of range:{}", id);
    return vo;
  }
  const WeaponStruct& weapon = tables.WeaponJson[id];
  int level1 = 0;
  int level2 = 0;
  if (OnMaxLevelTrial()) {
    level1 = MaxLevel(weapon, 0);
    level2 = MaxLevel(weapon, 1);
  } else {
    // Stored levels are looked up under twice the id: weapon 3 asks for 6, stats 0 and 1.
    level1 = GD::GetWeaponLevel(id * 2, 0);
    level2 = GD::GetWeaponLevel(id * 2, 1);
  }
  const WeaponLevelStruct& l1 = tables.WeaponLevelJson[level1];
  const WeaponLevelStruct& l2 = tables.WeaponLevelJson[level2];

  const auto fireDistance = Narrow(weapon.FireDistance);
  const auto bulletSpeed = Narrow(weapon.BulletSpeed);
  switch (id) {
    case 0:  // boomerang
      vo.Type = ShooterType::GreenBall;
      vo.FireScale = Narrow(l1.FireScale_1);
      vo.FireDistance = fireDistance;
      vo.BulletMoveSpeed = bulletSpeed;
      vo.FirePower = Units(l2.FirePower_1);
      break;
    case 1:  // fire ball
      vo.Type = ShooterType::Angle;
      // Unlike the other patterns, this one takes its distance from the level row, not the
      // weapon's.
      vo.FireDistance = Narrow(l1.FireDistance_2);
      vo.BulletMoveSpeed = bulletSpeed;
      vo.FirePower = Units(l2.FirePower_2);
      break;
    case 2:
      vo.Type = ShooterType::Defense;
      vo.FireScale = Narrow(l1.FireWide_3);
      vo.FireDistance = fireDistance;
      vo.FirePower = Units(l2.FirePower_3);
      break;
    case 3:  // rocket
      vo.Type = ShooterType::Follow;
      vo.FireScale = Narrow(l1.FireScale_4);
      vo.FireDistance = fireDistance;
      vo.BulletMoveSpeed = bulletSpeed;
      vo.FirePower = Units(l2.FirePower_4);
      break;
    case 4:
      vo.Type = ShooterType::Thunder;
      vo.FireScale = Narrow(l1.FireScale_5);
      vo.FireDistance = fireDistance;
      vo.BulletMoveSpeed = bulletSpeed;
      vo.NetScale = Narrow(l1.FireNetScale_5);
      vo.FirePower = Units(l2.FirePower_5);
      break;
  }
  vo.IsInterval = weapon.FireDistanceOffset == 1;
  // Has to follow the switch, which sets FireDistance. At a distance of 6 the first weapon gets 0
  // and the second 3, half a distance apart.
  vo.FireDistanceOffset = vo.FireDistance * 0.5f * static_cast<float>(index);
  return vo;
}

}  // namespace drovelGame
