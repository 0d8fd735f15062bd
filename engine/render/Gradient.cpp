/*
 * Key times are clamped and sorted once, at construction, so evaluation can walk the keys in order
 * and blend the first pair that encloses t.
 */
#include "engine/render/Gradient.h"

#include <algorithm>

namespace engine {

Gradient::Gradient(std::vector<Key> keys) : keys_(std::move(keys)) {
  for (Key& key : keys_) key.time = std::clamp(key.time, 0.f, 1.f);
  std::stable_sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

Color Gradient::Evaluate(float t) const {
  if (keys_.empty()) return Color::White();
  if (t <= keys_.front().time) return keys_.front().color;
  for (size_t i = 1; i < keys_.size(); ++i) {
    const Key& next = keys_[i];
    if (t <= next.time) {
      const Key& previous = keys_[i - 1];
      const float span = next.time - previous.time;
      // With keys at 0.2 and 0.6, t = 0.3 blends (0.3 - 0.2) / 0.4 = 0.25 of the way.
      return span > 0 ? Color::Lerp(previous.color, next.color, (t - previous.time) / span) : next.color;
    }
  }
  return keys_.back().color;
}

}  // namespace engine
