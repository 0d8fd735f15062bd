#pragma once

#include "game/core/Singleton.h"

namespace drovelGame {

// The shop's video counts per tier.
class ShopManager : public Singleton<ShopManager> {
 public:
  virtual void InitShowAdsTimes() {}

 protected:
  ShopManager() = default;
};

}  // namespace drovelGame
