#pragma once

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/battle/CoinManager.h"
#include "game/battle/craft/PlayerVO.h"
#include "game/battle/craft/ShooterVO.h"
#include "game/core/Singleton.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace drovelGame {

class ItemBase;
class Player;
class RoleBase;
class Wingman;

// The one way the game flow, the screens, the pickups and the boosters reach the craft and the
// wingman, and the builder of every gun's parameters. Calls made before the craft exists do
// nothing.
class PlayerManager : public Singleton<PlayerManager> {
 public:
  // Pickups whose effect runs; the pickups add and remove themselves.
  std::vector<engine::Ref<ItemBase>> ItemsInEffect;

  // Builds the craft on the idle play field.
  virtual Player* LeaderSpawn();
  // Fresh gun and side-weapon records from the current upgrade levels; the craft steers again.
  virtual void LeaderRest();
  virtual void SetWeaponsShooting(bool isShoot);
  virtual void LeaderScale();
  // `protect`: a revive, shooting and shielded. Otherwise the craft steers again and, with
  // `isShoot`, a craft that was stopped fires again at once.
  virtual void ContinueLeader(bool protect, bool isShoot);
  // Guns off; the craft steers only with `isMove`; with `isUnActiveCollider` the collider
  // follows the steering.
  virtual void PauseLeader(bool isMove, bool isUnActiveCollider);
  virtual void PauseLeaderWeapon();
  virtual void LeaderHurt();
  virtual void LeaderDie();
  virtual void Reset(bool isTouch);
  // Both side weapons rebuilt from the selected weapon.
  virtual void ChangeLeaderWeapon();
  // A new main-gun pattern of `type` (the wingman's too); `isEffect` is not read.
  virtual void ChangeLeaderShooter(ShooterType type, bool isEffect, bool isRestShoot);
  virtual void ChangeWingmanShooter(ShooterType type);
  virtual void BattleItemSetSheild(bool isActive);
  // A pickup of `type` launched upward from the craft.
  virtual void LeaderDropItems(CoinManager::Type type);
  // The wingman from the pool (made once), flying in with a copy of the craft's current gun; none
  // before the craft exists.
  virtual Wingman* WingmanSpawn();
  virtual void WingmanOut();
  virtual void WingmanPause();
  virtual void WingmanPlay();

  engine::Transform* GetLeader() const;
  Player* GetLeaderObj() const;
  Wingman* GetWingman() const;
  bool IsLeaderTouch() const;
  // Main-gun output: bullets per 0.8 s times the attack of one bullet.
  double GetOutputFire() const;

  static PlayerVO CreatePlayerVO();
  static ShooterVO CreateShooterVO();
  static WeaponVOs CreateWeaponVO();
  // Index 0 is the left mount, 1 the right.
  static ShooterVO CreateWeaponVO(int index);

  // The object of the template `vo.name`, reused once made; null (logged) when the template has
  // no role. `parent` is not used.
  RoleBase* Spawn(const PlayerVO& vo, engine::Transform* parent);

 protected:
  PlayerManager() = default;

 private:
  std::unordered_map<std::string, engine::Ref<RoleBase>> _Dic;
  engine::Ref<Player> _leader;
  engine::Ref<Wingman> _wingman;
};

}  // namespace drovelGame
