#pragma once

#include "game/core/Singleton.h"

namespace drovelGame {

// The pool of pickups and flying icons.
class GameItemManager : public Singleton<GameItemManager> {
 public:
  // Recycles every pickup in use.
  virtual void CleanAllItems() {}

 protected:
  GameItemManager() = default;
};

}  // namespace drovelGame
