#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace engine {

// A Catmull-Rom curve through waypoints, walked at constant speed: each segment is sampled
// `resolution` times to measure its length, and a fraction of the way maps to that fraction of the
// measured length. The end points are their own outer control points.
class CatmullRomPath {
 public:
  CatmullRomPath() = default;
  CatmullRomPath(std::vector<Vec3> waypoints, int resolution);

  // The point `fraction` (0 .. 1, clamped) of the way along the curve.
  Vec3 At(float fraction) const;
  float length() const { return lengths_.empty() ? 0.f : lengths_.back(); }
  const std::vector<Vec3>& waypoints() const { return waypoints_; }

 private:
  Vec3 OnSegment(size_t segment, float t) const;

  std::vector<Vec3> waypoints_;
  int resolution_ = 1;
  std::vector<float> lengths_;  // measured length up to each sample
};

}  // namespace engine
