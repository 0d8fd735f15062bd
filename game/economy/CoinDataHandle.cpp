#include "game/economy/CoinDataHandle.h"

#include "engine/core/Log.h"
#include "game/core/CumulativePick.h"
#include "game/core/GameGlobalData.h"
#include "game/economy/CurrencyRandom.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>

namespace drovelGame {
namespace {

using GD = GameGlobalData;

// Nearest whole number with halves to even, in single precision; a value beyond the int range
// (only reachable with absurd weights) is held at its edge.
int RoundToInt(float value) {
  if (std::isnan(value)) return 0;
  const float rounded = std::nearbyint(value);
  if (rounded >= 2147483648.0f) return INT_MAX;
  if (rounded < -2147483648.0f) return INT_MIN;
  return static_cast<int>(rounded);
}

// The coin's worth grows with the level past level 111: (L + 100)^0.43 / 10, never below 1.
float LevelFactor(int level) { return std::max(1.0f, std::pow(static_cast<float>(level) + 100.0f, 0.43f) / 10.0f); }

}  // namespace

float CoinDataHandle::_coin_1() const { return 100.0f * _powerLevel / static_cast<float>(_level); }

float CoinDataHandle::_coin_3() const { return 100.0f * static_cast<float>(_level) / _powerLevel; }

float CoinDataHandle::_coin_4() const {
  return 100.0f * static_cast<float>(_level) / (_powerLevel + 50.0f * static_cast<float>(_failCount));
}

void CoinDataHandle::Init() {
  const float worth = GD::GetCoinValueTxt(GD::GetCoinLevelData(GD::CoinCountLevel));
  // Levels and counts are held at 1 and 0 from below, so that no weight divides by zero.
  _powerLevel = static_cast<float>(std::max(GD::FirePowerLevel, 0)) + 1.0f;
  _level = static_cast<int>(std::clamp<int64_t>(int64_t{GD::CurLevel} + 1, 1, INT_MAX));
  _failCount = std::max(GD::FailCount, 0);
  _coinLevelValue = worth * LevelFactor(_level);

  const std::array<float, 4> weights{_coin_1(), _coin_2(), _coin_3(), _coin_4()};
  const float sum = 2.0f * _coin_1() + _coin_3() + _coin_4();
  _rateList.clear();
  int running = 0;
  for (const float weight : weights) {
    running += RoundToInt(weight / sum * 100.0f);
    _rateList.push_back(running);
  }
}

int CoinDataHandle::GetCoinIndex() { return CoinIndexFor(CurrencyRandom::Get().Range(0, 100)); }

int CoinDataHandle::CoinIndexFor(int draw) const {
  // Rounding can leave the last entry below 100; such a draw drops nothing.
  return static_cast<int>(FirstSumReaching(_rateList, draw).value_or(0));
}

void CoinDataHandle::DebugLogTotalCoin() {
  engine::log::Info("total:{}", _testTotalCoin);
  _testTotalCoin = 0;
}

}  // namespace drovelGame
