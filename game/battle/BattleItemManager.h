#pragma once

#include "game/core/Singleton.h"

namespace drovelGame {

// The boosters: use, stock and the per-level use log.
class BattleItemManager : public Singleton<BattleItemManager> {
 public:
  // Forgets the boosters used in the level.
  virtual void CleanUseItem() {}

 protected:
  BattleItemManager() = default;
};

}  // namespace drovelGame
