#pragma once

#include "game/battle/CoinManager.h"
#include "game/core/Singleton.h"

namespace drovelGame {

class Player;

// The craft facade. Operations are empty until the craft exists.
class PlayerManager : public Singleton<PlayerManager> {
 public:
  // Builds the craft on the idle play field.
  virtual Player* LeaderSpawn() { return nullptr; }
  virtual void LeaderRest() {}
  virtual void SetWeaponsShooting(bool isShoot) { (void)isShoot; }
  virtual void LeaderScale() {}
  virtual void ContinueLeader(bool protect, bool isShoot) {
    (void)protect;
    (void)isShoot;
  }
  virtual void PauseLeader(bool isMove, bool isUnActiveCollider) {
    (void)isMove;
    (void)isUnActiveCollider;
  }
  virtual void LeaderHurt() {}
  virtual void Reset(bool isTouch) { (void)isTouch; }
  virtual void LeaderDropItems(CoinManager::Type type) { (void)type; }
  virtual void WingmanOut() {}
  virtual void WingmanPause() {}
  virtual void WingmanPlay() {}

 protected:
  PlayerManager() = default;
};

}  // namespace drovelGame
