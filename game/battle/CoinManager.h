#pragma once

#include "engine/core/Math.h"
#include "game/core/Singleton.h"

namespace drovelGame {

// Flying currency and pickup drops. For now only the pickup kinds.
class CoinManager : public Singleton<CoinManager> {
 public:
  // The pickup kind, an int shared by the level data, the pickups, the craft, the HUD and analytics.
  enum Type : int {
    ITEM_INDEX = 0,
    WeakenVenom = 1,
    FastFireRate = 2,
    EnhanceBulletDamage = 3,
    CoinBullet = 4,
    SlowPlayer = 5,
    EnhanceVenom = 6,
    ExpandVenom = 7,
    ItemWingman = 8,
    COUNT = 9,
    NONE = 10,
  };

  // A pickup of kind `type` at `pos`, launched along `dir`; `isPlayer` when the craft drops it.
  virtual void Sqawn(engine::Vec2 pos, Type type, engine::Vec2 dir, bool isPlayer) {
    (void)pos;
    (void)type;
    (void)dir;
    (void)isPlayer;
  }

 protected:
  CoinManager() = default;
};

}  // namespace drovelGame
