#include "game/battle/venom/PartPulses.h"

#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>

namespace drovelGame {
namespace {

float ValueOf(const engine::Transform& part, PartPulses::Axis axis) {
  return axis == PartPulses::Axis::ScaleY ? part.localScale().y : part.localPosition().y;
}

}  // namespace

void PartPulses::Swing(engine::Transform& part, Axis axis, float change, float period) {
  std::erase_if(pulses_, [&](const Pulse& pulse) { return pulse.part == &part; });
  if (!(period > 0)) return;
  pulses_.push_back({&part, axis, ValueOf(part, axis), change, period, 0});
}

void PartPulses::Prefetch() const {
  for (const Pulse& pulse : pulses_) __builtin_prefetch(pulse.part, 1);
}

void PartPulses::Advance(float seconds) {
  if (!(seconds > 0)) return;
  for (Pulse& pulse : pulses_) {
    // Kept within one swing there and back, so that a long life loses no precision.
    pulse.elapsed += seconds;
    if (const double swing = 2.0 * pulse.period; pulse.elapsed >= swing) pulse.elapsed = std::fmod(pulse.elapsed, swing);
    const bool back = pulse.elapsed >= pulse.period;
    const double into = (back ? pulse.elapsed - pulse.period : pulse.elapsed) / pulse.period;
    float progress = static_cast<float>(std::min(into, 1.0));
    if (back) progress = 1 - progress;
    const float value = pulse.from + pulse.change * engine::EaseOutQuad(progress);
    engine::Transform& part = *pulse.part;
    if (pulse.axis == Axis::ScaleY) {
      engine::Vec3 scale = part.localScale();
      scale.y = value;
      part.SetLocalScale(scale);
    } else {
      engine::Vec3 position = part.localPosition();
      position.y = value;
      part.SetLocalPosition(position);
    }
  }
}

}  // namespace drovelGame
