#pragma once

#include "game/core/Singleton.h"

namespace drovelGame {

// The pickup drop rules of the current level. No drops until the pickups exist.
class ItemDropManager : public Singleton<ItemDropManager> {
 public:
  // How many pickups the current level may drop.
  virtual int DropItemCount() { return 0; }

 protected:
  ItemDropManager() = default;
};

}  // namespace drovelGame
