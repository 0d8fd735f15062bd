/*
 * Measures a curve as straight chords when it is built, then looks fractions up in that table. The
 * constructor fills lengths_ with running totals; At() finds the wanted length there and turns the
 * sample back into a segment and a local t for OnSegment().
 */
#include "engine/tween/CatmullRomPath.h"

#include <algorithm>

namespace engine {

CatmullRomPath::CatmullRomPath(std::vector<Vec3> waypoints, int resolution)
    : waypoints_(std::move(waypoints)), resolution_(std::clamp(resolution, 1, 1000)) {
  if (waypoints_.size() < 2) return;
  const size_t segments = waypoints_.size() - 1;
  // One entry per sample plus the leading 0: 3 waypoints at resolution 10 give 21.
  lengths_.reserve(segments * resolution_ + 1);
  lengths_.push_back(0);
  Vec3 previous = waypoints_.front();
  for (size_t segment = 0; segment < segments; ++segment) {
    for (int step = 1; step <= resolution_; ++step) {
      const Vec3 point = OnSegment(segment, static_cast<float>(step) / resolution_);
      lengths_.push_back(lengths_.back() + Vec3::Distance(previous, point));
      previous = point;
    }
  }
}

// Passes through p1 at t = 0 and p2 at t = 1, so neighbouring segments meet. Needs at least two
// waypoints and segment + 1 within them.
Vec3 CatmullRomPath::OnSegment(size_t segment, float t) const {
  const size_t last = waypoints_.size() - 1;
  const Vec3 p0 = waypoints_[segment == 0 ? 0 : segment - 1];
  const Vec3 p1 = waypoints_[segment];
  const Vec3 p2 = waypoints_[segment + 1];
  const Vec3 p3 = waypoints_[std::min(segment + 2, last)];
  const float t2 = t * t;
  const float t3 = t2 * t;
  return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 + (p1 * 3 - p0 - p2 * 3 + p3) * t3) * 0.5f;
}

Vec3 CatmullRomPath::At(float fraction) const {
  if (waypoints_.empty()) return {};
  if (waypoints_.size() == 1 || length() <= 0) return waypoints_.front();
  const float wanted = std::clamp(fraction, 0.f, 1.f) * length();
  // The first sample at or past the wanted length, then a linear step back within its interval.
  const auto it = std::lower_bound(lengths_.begin() + 1, lengths_.end(), wanted);
  const size_t sample = std::min(static_cast<size_t>(it - lengths_.begin()), lengths_.size() - 1);
  const float before = lengths_[sample - 1];
  const float span = lengths_[sample] - before;
  const float within = span > 0 ? (wanted - before) / span : 1.f;
  // At resolution 10, sample 14 with within 0.5 gives segment 1 and t = (3 + 0.5) / 10 = 0.35.
  const size_t segment = (sample - 1) / resolution_;
  const float t = (static_cast<float>((sample - 1) % resolution_) + within) / resolution_;
  return OnSegment(segment, t);
}

}  // namespace engine
