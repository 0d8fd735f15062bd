#pragma once

#include "game/core/Singleton.h"

#include <vector>

namespace drovelGame {

// The per-level coin-drop table: how many coins (0 to 3) a cleared smallest virus drops and what
// one is worth. Strong fire power against a low level favours few coins, a high level against weak
// fire power many; each failure in a row thins the three-coin share.
class CoinDataHandle : public Singleton<CoinDataHandle> {
 public:
  // Rebuilds the table for the current level from the upgrade levels and the failures in a row.
  virtual void Init();
  // Coins for one cleared virus, drawn from the table.
  virtual int GetCoinIndex();
  // The coins a draw in 0..99 gives: the first entry at or above it, 0 past the last entry.
  int CoinIndexFor(int draw) const;
  virtual float GetCoinLevelValue() { return _coinLevelValue; }
  // The four cumulative percentages, entry i for a drop of i coins.
  const std::vector<int>& GetRateList() const { return _rateList; }
  virtual void DebugLogTotalCoin();

 protected:
  CoinDataHandle() = default;

 private:
  // The four weights of the table.
  float _coin_1() const;
  float _coin_2() const { return _coin_1(); }
  float _coin_3() const;
  float _coin_4() const;

  std::vector<int> _rateList;
  float _powerLevel = 0;
  int _level = 0;
  int _failCount = 0;
  float _coinLevelValue = 0;
  int _testTotalCoin = 0;
};

}  // namespace drovelGame
