#include "engine/util/Random.h"

#include <algorithm>

namespace engine {

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  const int64_t span64 = int64_t{maxExclusive} - minInclusive;  // 1 .. 2^32 - 1
  const auto span = static_cast<uint32_t>(span64);
  // Reject the top sliver of draws that would make low values more likely than high ones.
  const uint32_t limit = UINT32_MAX - (UINT32_MAX % span + 1) % span;
  uint32_t draw = Next();
  while (draw > limit) draw = Next();
  return static_cast<int>(minInclusive + int64_t{draw % span});
}

float Random::Range(float minInclusive, float maxInclusive) {
  const float t = Value();
  const float value = minInclusive + (maxInclusive - minInclusive) * t;
  // Float rounding may step just past a bound; the bounds are promised.
  return std::clamp(value, std::min(minInclusive, maxInclusive), std::max(minInclusive, maxInclusive));
}

float Random::Value() { return static_cast<float>(static_cast<double>(Next()) / static_cast<double>(UINT32_MAX)); }

std::pair<float, float> Random::InsideUnitCircle() {
  // Rejection from the enclosing square keeps the points uniform without trigonometry, whose
  // results differ between maths libraries.
  for (;;) {
    const float x = Range(-1.0f, 1.0f);
    const float y = Range(-1.0f, 1.0f);
    if (x * x + y * y <= 1.0f) return {x, y};
  }
}

}  // namespace engine
