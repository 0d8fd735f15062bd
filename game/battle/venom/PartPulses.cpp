/*
 * Moves a set of transforms along one shared swing. Restart clears the set, Add records each
 * part's resting value, and Advance computes a single eased progress and writes it to all the
 * parts. Transforms are held by plain pointer, so they must outlive their use here.
 */
#include "game/battle/venom/PartPulses.h"

#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>

namespace drovelGame {

template <typename Visit>
void PartPulses::ForEachPart(Visit visit) const {
  for (size_t i = 0; i < count_; ++i) visit(parts_[i]);
  for (const Part& part : moreParts_) visit(part);
}

void PartPulses::Restart(float period) {
  period_ = period;
  elapsed_ = 0;
  count_ = 0;
  moreParts_.clear();
}

void PartPulses::Add(engine::Transform& part, Axis axis, float change) {
  const float from = axis == Axis::ScaleY ? part.localScale().y : part.localPosition().y;
  if (count_ < parts_.size()) {
    parts_[count_++] = {&part, from, change, axis};
  } else {
    moreParts_.push_back({&part, from, change, axis});
  }
}

void PartPulses::Prefetch() const {
  ForEachPart([](const Part& part) { __builtin_prefetch(part.transform, 1); });
}

void PartPulses::Advance(float seconds) {
  // Written as negations so that a NaN stops here too. Checking count_ is enough, because the
  // extra list fills only after the array is full.
  if (!(seconds > 0) || !(period_ > 0) || count_ == 0) return;
  // Kept within one swing there and back, so that a long life loses no precision.
  elapsed_ += seconds;
  if (const double swing = 2.0 * period_; elapsed_ >= swing) elapsed_ = std::fmod(elapsed_, swing);
  const bool back = elapsed_ >= period_;
  const double into = (back ? elapsed_ - period_ : elapsed_) / period_;
  float progress = static_cast<float>(std::min(into, 1.0));
  if (back) progress = 1 - progress;
  // With a period of 0.5, an elapsed 0.75 is halfway back: progress 0.5 eases to 0.75, and a part
  // from 1 with change -0.15 stands at 0.8875.
  const float eased = engine::EaseOutQuad(progress);
  ForEachPart([eased](const Part& part) {
    engine::Transform& transform = *part.transform;
    // Computed from the resting value each time, so rounding errors do not add up over the frames.
    const float value = part.from + part.change * eased;
    if (part.axis == Axis::ScaleY) {
      engine::Vec3 scale = transform.localScale();
      scale.y = value;
      transform.SetLocalScale(scale);
    } else {
      engine::Vec3 position = transform.localPosition();
      position.y = value;
      transform.SetLocalPosition(position);
    }
  });
}

}  // namespace drovelGame
