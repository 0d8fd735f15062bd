/*
 * Maps linear progress to eased progress, one formula per curve. EaseValue() first cleans its
 * input and settles both ends, so the formulas see only values strictly between 0 and 1. Most
 * In-Out curves double t and join two half-height pieces at the middle; the elastic and bounce
 * ones reuse the helpers for that.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kElasticPeriod = 0.3f;

// Four parabolas of equal steepness, with low points at 0, 0.75, 0.9375 and 0.984375. Neighbours
// meet at height 1: at t = 1 / 2.75 the first gives 7.5625 / 2.75² = 1.
float OutBounce(float t) {
  constexpr float k = 7.5625f;
  if (t < 1 / 2.75f) return k * t * t;
  if (t < 2 / 2.75f) {
    t -= 1.5f / 2.75f;
    return k * t * t + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return k * t * t + 0.9375f;
  }
  t -= 2.625f / 2.75f;
  return k * t * t + 0.984375f;
}

float InElastic(float t, float period) {
  // A quarter period of shift puts the sine at -1 when t reaches 1, so the negated result ends on
  // 1.
  const float s = period / 4;
  t -= 1;
  return -(std::pow(2.f, 10 * t) * std::sin((t - s) * (2 * kPi) / period));
}

float OutElastic(float t, float period) {
  const float s = period / 4;
  return std::pow(2.f, -10 * t) * std::sin((t - s) * (2 * kPi) / period) + 1;
}

}  // namespace

float EaseValue(Ease ease, float t) {
  // NaN and both infinities become 0, so even positive infinity gives the start, not the end.
  t = std::isfinite(t) ? std::clamp(t, 0.f, 1.f) : 0.f;
  // The ends are exact for every curve (the exponential ones would be off by 2^-10 otherwise).
  if (t == 0 || t == 1) return t;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine:
      return std::sin(t * kPi / 2);
    case Ease::InOutSine:
      return -0.5f * (std::cos(kPi * t) - 1);
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return EaseOutQuad(t);
    case Ease::InOutQuad:
      t *= 2;
      if (t < 1) return 0.5f * t * t;
      t -= 1;
      return -0.5f * (t * (t - 2) - 1);
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic:
      t -= 1;
      return t * t * t + 1;
    case Ease::InOutCubic:
      t *= 2;
      if (t < 1) return 0.5f * t * t * t;
      // The second half runs from -1 to 0: t = 0.75 becomes 1.5, then -0.5, and gives 0.5 *
      // (-0.125 + 2) = 0.9375.
      t -= 2;
      return 0.5f * (t * t * t + 2);
    case Ease::InQuart:
      return t * t * t * t;
    case Ease::OutQuart:
      t -= 1;
      return -(t * t * t * t - 1);
    case Ease::InOutQuart:
      t *= 2;
      if (t < 1) return 0.5f * t * t * t * t;
      t -= 2;
      return -0.5f * (t * t * t * t - 2);
    case Ease::InQuint:
      return t * t * t * t * t;
    case Ease::OutQuint:
      t -= 1;
      return t * t * t * t * t + 1;
    case Ease::InOutQuint:
      t *= 2;
      if (t < 1) return 0.5f * t * t * t * t * t;
      t -= 2;
      return 0.5f * (t * t * t * t * t + 2);
    case Ease::InExpo:
      return std::pow(2.f, 10 * (t - 1));
    case Ease::OutExpo:
      return 1 - std::pow(2.f, -10 * t);
    case Ease::InOutExpo:
      t *= 2;
      if (t < 1) return 0.5f * std::pow(2.f, 10 * (t - 1));
      return 0.5f * (2 - std::pow(2.f, -10 * (t - 1)));
    case Ease::InCirc:
      return -(std::sqrt(1 - t * t) - 1);
    case Ease::OutCirc:
      t -= 1;
      return std::sqrt(1 - t * t);
    case Ease::InOutCirc:
      t *= 2;
      if (t < 1) return -0.5f * (std::sqrt(1 - t * t) - 1);
      t -= 2;
      return 0.5f * (std::sqrt(1 - t * t) + 1);
    case Ease::InElastic:
      return InElastic(t, kElasticPeriod);
    case Ease::OutElastic:
      return OutElastic(t, kElasticPeriod);
    case Ease::InOutElastic: {
      constexpr float period = kElasticPeriod * 1.5f;
      return t < 0.5f ? 0.5f * InElastic(t * 2, period) : 0.5f * OutElastic(t * 2 - 1, period) + 0.5f;
    }
    case Ease::InBack:
      // Negative until t = 1.70158 / 2.70158, about 0.63, which is the pull back before the move.
      return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
    case Ease::OutBack:
      t -= 1;
      return t * t * ((kBackOvershoot + 1) * t + kBackOvershoot) + 1;
    case Ease::InOutBack: {
      constexpr float s = kBackOvershoot * 1.525f;
      t *= 2;
      if (t < 1) return 0.5f * (t * t * ((s + 1) * t - s));
      t -= 2;
      return 0.5f * (t * t * ((s + 1) * t + s) + 2);
    }
    case Ease::InBounce:
      // The In curve is the Out curve turned half a circle: both progress and result are taken
      // from 1.
      return 1 - OutBounce(1 - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? 0.5f * (1 - OutBounce(1 - 2 * t)) : 0.5f * OutBounce(2 * t - 1) + 0.5f;
  }
  // Reached only by a value that is no enumerator; it eases linearly.
  return t;
}

}  // namespace engine
