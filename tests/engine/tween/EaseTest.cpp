/*
 * Checks the easing curves, which map progress from 0 to 1 onto an eased value. One parameterised
 * test takes each listed curve through its start, middle and end; two more cover the overshoot of
 * the Back curves and progress outside the range. The results need not stay within 0 and 1: the
 * Elastic and Back curves leave it on purpose.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Ease;

struct EaseCase {
  // Becomes part of the generated test name, so it must be unique and made of letters, digits or
  // underscores.
  const char* name;
  Ease ease;
  float atHalf;
};

class EaseValues : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseValues, StartAtZeroEndAtOneAndPassTheStandardMidpoint) {
  const EaseCase& c = GetParam();
  // The ends are compared exactly, so that an eased value starts and lands on its target without a
  // rounding error; only the midpoint has a tolerance.
  EXPECT_EQ(engine::EaseValue(c.ease, 0), 0.f);
  EXPECT_NEAR(engine::EaseValue(c.ease, 0.5f), c.atHalf, 1e-5);
  EXPECT_EQ(engine::EaseValue(c.ease, 1), 1.f);
}

INSTANTIATE_TEST_SUITE_P(
    Ease, EaseValues,
    ::testing::Values(EaseCase{"Linear", Ease::Linear, 0.5f}, EaseCase{"InSine", Ease::InSine, 0.29289322f},
                      EaseCase{"OutSine", Ease::OutSine, 0.70710678f}, EaseCase{"InOutSine", Ease::InOutSine, 0.5f},
                      EaseCase{"InQuad", Ease::InQuad, 0.25f}, EaseCase{"OutQuad", Ease::OutQuad, 0.75f},
                      EaseCase{"InOutQuad", Ease::InOutQuad, 0.5f}, EaseCase{"InCubic", Ease::InCubic, 0.125f},
                      EaseCase{"OutCubic", Ease::OutCubic, 0.875f}, EaseCase{"InOutCubic", Ease::InOutCubic, 0.5f},
                      EaseCase{"InQuart", Ease::InQuart, 0.0625f}, EaseCase{"OutQuart", Ease::OutQuart, 0.9375f},
                      EaseCase{"InOutQuart", Ease::InOutQuart, 0.5f}, EaseCase{"InQuint", Ease::InQuint, 0.03125f},
                      EaseCase{"OutQuint", Ease::OutQuint, 0.96875f}, EaseCase{"InOutQuint", Ease::InOutQuint, 0.5f},
                      EaseCase{"InExpo", Ease::InExpo, 0.03125f}, EaseCase{"OutExpo", Ease::OutExpo, 0.96875f},
                      EaseCase{"InOutExpo", Ease::InOutExpo, 0.5f}, EaseCase{"InCirc", Ease::InCirc, 0.13397460f},
                      EaseCase{"OutCirc", Ease::OutCirc, 0.86602540f}, EaseCase{"InOutCirc", Ease::InOutCirc, 0.5f},
                      EaseCase{"InElastic", Ease::InElastic, -0.015625f},
                      EaseCase{"OutElastic", Ease::OutElastic, 1.015625f},
                      EaseCase{"InOutElastic", Ease::InOutElastic, 0.5f},
                      // Overshoot 1.70158: 0.25 x (2.70158 x 0.5 - 1.70158).
                      EaseCase{"InBack", Ease::InBack, -0.0876975f}, EaseCase{"OutBack", Ease::OutBack, 1.0876975f},
                      EaseCase{"InOutBack", Ease::InOutBack, 0.5f}, EaseCase{"InBounce", Ease::InBounce, 0.234375f},
                      EaseCase{"OutBounce", Ease::OutBounce, 0.765625f},
                      EaseCase{"InOutBounce", Ease::InOutBounce, 0.5f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Ease, BackCurvesOvershootByTheStandardAmount) {
  // InOutBack dips below 0 early and rises above 1 late, by the same amount (overshoot x 1.525).
  EXPECT_NEAR(engine::EaseValue(Ease::InOutBack, 0.1f), -0.0375186f, 1e-5);
  // With s = 1.70158 x 1.525 = 2.59491, the value at 0.1 is 0.2 x 0.2 x (3.59491 x 0.2 - 2.59491)
  // / 2 = -0.0375186; at 0.9 it is 1 minus that.
  EXPECT_NEAR(engine::EaseValue(Ease::InOutBack, 0.9f), 1.0375186f, 1e-5);
}

TEST(Ease, ProgressOutsideZeroToOneIsClamped) {
  EXPECT_EQ(engine::EaseValue(Ease::OutBack, -2), 0.f);
  // Unclamped, the square would give 9.
  EXPECT_EQ(engine::EaseValue(Ease::InQuad, 3), 1.f);
}

}  // namespace
