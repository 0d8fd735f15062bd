#pragma once

#include "game/core/Singleton.h"

namespace drovelGame {

// The per-level coin-drop table: how many coins a cleared smallest virus drops and what one is
// worth. Empty until the currency rules exist.
class CoinDataHandle : public Singleton<CoinDataHandle> {
 public:
  // Rebuilds the table for the current level.
  virtual void Init() {}
  virtual int GetCoinIndex() { return 0; }
  virtual float GetCoinLevelValue() { return 0; }
  virtual void DebugLogTotalCoin() {}

 protected:
  CoinDataHandle() = default;
};

}  // namespace drovelGame
