#pragma once

#include "game/core/Singleton.h"

// The daily diamond claim (outside the game namespace).
class VipManager : public drovelGame::Singleton<VipManager> {
 public:
  // Reads the stored claim flag.
  virtual void Init() {}

 protected:
  VipManager() = default;
};
