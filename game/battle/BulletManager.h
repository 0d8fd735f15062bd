#pragma once

#include "game/core/Singleton.h"

namespace drovelGame {

// The bullet pools.
class BulletManager : public Singleton<BulletManager> {
 public:
  // Every bullet in flight back to its pool.
  virtual void Clean() {}

 protected:
  BulletManager() = default;
};

}  // namespace drovelGame
