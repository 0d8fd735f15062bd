#pragma once

namespace drovelGame {

// The pickup kinds, kept on the ground floor because the run's state records them; CoinManager
// derives from this, so they read CoinManager::Type and CoinManager::WeakenVenom everywhere.
struct PickupKinds {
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
};

}  // namespace drovelGame
