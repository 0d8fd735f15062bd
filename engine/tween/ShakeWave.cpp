/*
 * Draws all offsets of a shake up front, so that later lookups use no randomness and the same
 * progress and ease give the same offset.
 */
#include "engine/tween/ShakeWave.h"

#include "engine/util/Random.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kMaxPoints = 10000;

}  // namespace

ShakeWave::ShakeWave(float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut, Random& random) {
  const double wanted = static_cast<double>(vibrato) * duration;
  // Clamped first, then truncated: 10 x 0.25 gives 2 points. An infinite or NaN product also falls
  // back to 2.
  const int count =
      std::isfinite(wanted) ? static_cast<int>(std::clamp(wanted, 2.0, static_cast<double>(kMaxPoints))) : 2;
  points_.reserve(count);
  float angle = random.Range(0.f, 360.f);
  for (int i = 0; i < count - 1; ++i) {
    if (i > 0) angle = angle - 180 + random.Range(-randomness, randomness);
    const float fade = fadeOut ? static_cast<float>(count - i) / count : 1.f;
    const float radians = angle * kDegToRad;
    points_.push_back({std::cos(radians) * strength.x * fade, std::sin(radians) * strength.y * fade, 0});
  }
  points_.push_back({});
}

Vec3 ShakeWave::At(float progress, Ease ease) const {
  if (points_.empty()) return {};
  // With 10 points, progress 0.25 scales to 2.5: halfway, before easing, from point 1 to point 2.
  // Progress 1 scales to 10, which the next line caps to the last step.
  const float scaled = std::clamp(progress, 0.f, 1.f) * static_cast<float>(points_.size());
  const size_t step = std::min(static_cast<size_t>(scaled), points_.size() - 1);
  const Vec3 from = step == 0 ? Vec3{} : points_[step - 1];
  return Vec3::Lerp(from, points_[step], EaseValue(ease, scaled - static_cast<float>(step)));
}

}  // namespace engine
