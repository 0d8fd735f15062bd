#pragma once

#include <cstdint>
#include <random>
#include <utility>

namespace engine {

// The game's one source of randomness. The generator (mt19937) is fixed by the C++ standard and the
// mappings to ranges are our own, so a seed gives the same sequence on every platform and library.
class Random {
 public:
  // Unseeded, it starts from the generator's standard default seed.
  Random() = default;
  explicit Random(uint32_t seed) : engine_(seed) {}

  void Seed(uint32_t seed) { engine_.seed(seed); }

  // Raw 32 random bits.
  uint32_t Next() { return static_cast<uint32_t>(engine_()); }
  // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
  int Range(int minInclusive, int maxExclusive);
  // Uniform between the bounds, both included; either order.
  float Range(float minInclusive, float maxInclusive);
  // Uniform in [0, 1], both included.
  float Value();
  // A uniform point inside the circle of radius 1 around the origin, as (x, y).
  std::pair<float, float> InsideUnitCircle();

 private:
  std::mt19937 engine_;
};

}  // namespace engine
