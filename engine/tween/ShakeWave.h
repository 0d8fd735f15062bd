#pragma once

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

#include <vector>

namespace engine {

class Random;

// The offsets of a shake in the x-y plane (z never shakes: it orders the 2D layers). A shake of
// `duration` seconds visits max(2, vibrato x duration) points in equal steps and ends on the zero
// offset. The first direction is random; each next one turns back by 180 degrees give or take up to
// `randomness` degrees. A point's offset is the unit direction scaled by `strength` per axis and,
// with `fadeOut`, by a factor falling linearly from 1 toward 0 over the points.
class ShakeWave {
 public:
  ShakeWave() = default;
  ShakeWave(float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut, Random& random);

  // The offset `progress` (0 .. 1) of the way through; `ease` shapes each step between points.
  Vec3 At(float progress, Ease ease) const;
  const std::vector<Vec3>& points() const { return points_; }

 private:
  std::vector<Vec3> points_;
};

}  // namespace engine
