#pragma once

namespace engine {

// The easing curves, with the standard (Penner) formulas.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InElastic,
  OutElastic,
  InOutElastic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
};

// The overshoot of the Back curves.
inline constexpr float kBackOvershoot = 1.70158f;

// The eased value of progress `t` in [0, 1] (clamped): 0 at 0 and 1 at 1 for every curve; Back and
// Elastic leave [0, 1] in between.
float EaseValue(Ease ease, float t);
// The default curve, for progress already in [0, 1], where a caller drives many values itself.
constexpr float EaseOutQuad(float t) { return -t * (t - 2); }

}  // namespace engine
