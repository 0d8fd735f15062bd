#pragma once

#include "game/core/Singleton.h"

#include <vector>

namespace drovelGame {

// The pickup drop rules of the current level (its Level row and the failures in a row).
class ItemDropManager : public Singleton<ItemDropManager> {
 public:
  // Failures in a row from which only the helpful kinds drop.
  int DropCount = 2;
  // The most extra drops granted for failures.
  int DropCountMax = 5;

  // How many pickups the current level may drop: the row's first ItemsDropNum entry, plus one for
  // each failure in a row beyond the second, at most DropCountMax more.
  virtual int DropItemCount();
  // The drop weights by pickup kind, from WeakenVenom on. After DropCount failures in a row the
  // harmful kinds weigh 0. A copy: the loaded table keeps its weights for later plays.
  virtual std::vector<int> DropItemWeight();

 protected:
  ItemDropManager() = default;
};

}  // namespace drovelGame
