#pragma once

#include "game/core/Singleton.h"

#include <vector>

namespace drovelGame {

// The pickup drop rules of the current level. No drops until the pickups exist.
class ItemDropManager : public Singleton<ItemDropManager> {
 public:
  // How many pickups the current level may drop.
  virtual int DropItemCount() { return 0; }
  // The drop weights by pickup kind, from WeakenVenom on.
  virtual std::vector<int> DropItemWeight() { return {}; }

 protected:
  ItemDropManager() = default;
};

}  // namespace drovelGame
