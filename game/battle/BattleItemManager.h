#pragma once

#include "game/core/Singleton.h"

#include <array>

namespace drovelGame {

// The boosters: use, stock and the per-level use log.
class BattleItemManager : public Singleton<BattleItemManager> {
 public:
  // Forgets the boosters used in the level.
  virtual void CleanUseItem() {}
  // The ids of the boosters used in the level, 0 for an empty slot.
  virtual std::array<int, 2> GetUseItems() const { return {}; }

 protected:
  BattleItemManager() = default;
};

}  // namespace drovelGame
