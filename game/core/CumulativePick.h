#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace drovelGame {

// Weighted choice by running totals: the weights' running sums split [0, total] into one slice
// per row, and a draw picks the first row whose running sum reaches it. Every draw in [0, total]
// lands on a row, the draw at the total included; a draw past the last sum picks nothing.

// The running sums of `weights` in order, accumulated in T (so float weights sum as floats do).
template <class T, class Weights>
std::vector<T> RunningSums(const Weights& weights) {
  std::vector<T> sums;
  T running{};
  for (const auto& weight : weights) {
    running += static_cast<T>(weight);
    sums.push_back(running);
  }
  return sums;
}

// The index of the first running sum at or above `draw`; none past the last one (or when empty).
template <class Sums, class Draw>
std::optional<std::size_t> FirstSumReaching(const Sums& sums, Draw draw) {
  std::size_t index = 0;
  for (const auto& sum : sums) {
    if (sum >= draw) return index;
    ++index;
  }
  return std::nullopt;
}

}  // namespace drovelGame
