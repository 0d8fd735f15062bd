#pragma once

#include "game/core/Singleton.h"

namespace drovelGame {

// The diamond saving box.
class DiamondStorageManager : public Singleton<DiamondStorageManager> {
 public:
  virtual void InitToTalDiamond(int total) { (void)total; }

 protected:
  DiamondStorageManager() = default;
};

}  // namespace drovelGame
