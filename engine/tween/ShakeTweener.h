#pragma once

#include "engine/tween/ShakeWave.h"
#include "engine/tween/TweenCore.h"

#include <cmath>

namespace engine::detail {

struct ShakeSettings {
  Vec3 strength;
  int vibrato = 10;
  float randomness = 90;
  bool snapping = false;
  bool fadeOut = true;
};

// Shakes a position around its value at the start and brings it back there. The random wave is
// drawn when the shake first plays, from the game's random source.
template <typename Property>
class ShakeTweener final : public TweenCore {
 public:
  ShakeTweener(Property property, double seconds, ShakeSettings settings, Random& random)
      : property_(std::move(property)), settings_(settings), random_(&random) {
    duration = seconds;
    Drive(property_);
  }

 protected:
  void Render(int64_t loop, double, double to, bool, bool) override {
    if (!property_.Alive()) return MarkLost();
    if (!started_) {
      start_ = property_.Get();
      wave_ = ShakeWave(static_cast<float>(duration), settings_.strength, settings_.vibrato, settings_.randomness,
                        settings_.fadeOut, *random_);
      started_ = true;
    }
    Vec3 value = start_ + wave_.At(Progress(loop, to), ease);
    if (settings_.snapping) value = {std::round(value.x), std::round(value.y), std::round(value.z)};
    property_.Set(value);
  }
  void RenderBeforeStart() override {
    if (!property_.Alive()) return MarkLost();
    property_.Set(start_);
  }

 private:
  Property property_;
  ShakeSettings settings_;
  Random* random_;
  Vec3 start_;
  ShakeWave wave_;
  bool started_ = false;
};

}  // namespace engine::detail
