#pragma once

#include "game/core/Singleton.h"

#include <cstdint>

namespace drovelGame {

// The diamond rules: revive price, video reward cool-down.
class DiamondManager : public Singleton<DiamondManager> {
 public:
  // Resets the revive-price counter.
  virtual void Clean() {}
  virtual bool IsEnough(int diamondNum) const {
    (void)diamondNum;
    return false;
  }
  // Price of the next diamond revive.
  virtual int CalCostDiamondRetry() const { return 0; }
  virtual void InitGotVideoReward(int64_t time) { (void)time; }

 protected:
  DiamondManager() = default;
};

}  // namespace drovelGame
