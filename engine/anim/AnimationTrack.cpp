/*
 * Keeps the keys of one property as flat arrays sorted by time and evaluates them. Set validates,
 * sorts and flattens the keys; both sampling methods then rely on that order, finding their key by
 * the binary search in KeyAtOrBefore.
 */
#include "engine/anim/AnimationTrack.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// ClipBinding::ApplyOne samples into a buffer of four floats, so this limit and that buffer must
// change together.
constexpr int kMaxWidth = 4;

// The numbers of a numeric value, or 0 when it is not one.
int NumericWidth(const nlohmann::json& value) {
  if (value.is_number()) return 1;
  // An array of one number, or of more than four, also counts as not numeric, so it makes a
  // stepped track.
  if (!value.is_array() || value.size() < 2 || value.size() > kMaxWidth) return 0;
  for (const auto& element : value) {
    if (!element.is_number()) return 0;
  }
  return static_cast<int>(value.size());
}

}  // namespace

bool AnimationTrack::Set(std::string path, std::string component, std::string property, std::vector<Key> keys) {
  *this = AnimationTrack();
  if (keys.empty()) return false;
  // Being stable, the sort keeps keys of equal time in the given order, and from that time on the
  // last of them holds.
  std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
  const int width = NumericWidth(keys.front().value);
  for (const Key& key : keys) {
    if (!std::isfinite(key.time) || key.time < 0) return false;
    if (NumericWidth(key.value) != width) return false;
  }
  stepped_ = width == 0;
  width_ = width;
  for (const Key& key : keys) {
    times_.push_back(key.time);
    if (stepped_) {
      steps_.push_back(key.value);
    } else if (width == 1) {
      numbers_.push_back(key.value.get<float>());
    } else {
      // Key i starts at i * width: with width 3, key 2 takes numbers 6 to 8.
      for (const auto& element : key.value) numbers_.push_back(element.get<float>());
    }
  }
  path_ = std::move(path);
  component_ = std::move(component);
  property_ = std::move(property);
  return true;
}

size_t AnimationTrack::KeyAtOrBefore(float t) const {
  // With times 0, 0.5 and 1, t = 0.7 finds index 2 and so gives key 1.
  const auto after = std::upper_bound(times_.begin(), times_.end(), t);
  return after == times_.begin() ? 0 : static_cast<size_t>(after - times_.begin()) - 1;
}

void AnimationTrack::Sample(float t, float* out) const {
  if (stepped_ || times_.empty()) return;
  const size_t i = KeyAtOrBefore(t);
  const float* from = &numbers_[i * width_];
  // Past the last key, before the first or exactly on a key there is nothing to blend.
  if (i + 1 >= times_.size() || t <= times_[i]) {
    std::copy(from, from + width_, out);
    return;
  }
  const float* to = &numbers_[(i + 1) * width_];
  const float span = times_[i + 1] - times_[i];
  const float f = span > 0 ? (t - times_[i]) / span : 1.f;
  // From -2 at time 0 to 0 at time 0.5, t = 0.125 gives f = 0.25 and the value -1.5.
  for (int c = 0; c < width_; ++c) out[c] = from[c] + (to[c] - from[c]) * f;
}

const nlohmann::json& AnimationTrack::SampleStep(float t) const {
  // Static, so that the returned reference outlives the call.
  static const nlohmann::json kNothing;
  if (!stepped_ || steps_.empty()) return kNothing;
  return steps_[KeyAtOrBefore(t)];
}

}  // namespace engine
