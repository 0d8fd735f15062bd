#pragma once

#include "engine/core/Math.h"
#include "engine/tween/TweenCore.h"

namespace engine::detail {

// Colour arithmetic for tweening, kept out of the engine's public Color.
inline Color operator+(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
inline Color operator-(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
inline Color operator*(Color c, float s) { return {c.r * s, c.g * s, c.b * s, c.a * s}; }

// Tweens one property from its value at the start (read when the tween first plays, after its
// delay) to a target value, or by an amount when relative.
template <typename Property>
class PropertyTweener final : public TweenCore {
 public:
  using Value = typename Property::Value;

  PropertyTweener(Property property, Value to, double seconds) : property_(std::move(property)), to_(to) {
    duration = seconds;
    Drive(property_);
  }
  // A tween with a given start value (value tweens), not read from the property.
  PropertyTweener(Property property, Value from, Value to, double seconds)
      : PropertyTweener(std::move(property), to, seconds) {
    start_ = from;
    hasStart_ = true;
  }

 protected:
  void Render(int64_t loop, double, double to, bool, bool) override {
    if (!property_.Alive()) return MarkLost();
    if (!started_) {
      if (!hasStart_) start_ = property_.Get();
      change_ = relative ? to_ : to_ - start_;
      started_ = true;
    }
    property_.Set(start_ + change_ * (LoopOffset(loop) + EasedProgress(loop, to)));
  }
  void RenderBeforeStart() override {
    if (!property_.Alive()) return MarkLost();
    property_.Set(start_);
  }

 private:
  Property property_;
  Value to_;
  Value start_{};
  Value change_{};
  bool hasStart_ = false;
  bool started_ = false;
};

}  // namespace engine::detail
