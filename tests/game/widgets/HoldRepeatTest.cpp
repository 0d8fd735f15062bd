#include "game/widgets/HoldRepeat.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace drovelGame {
namespace {

// A button held down in a running world, recording when each step came (in scaled seconds since
// the press).
class HoldRepeatTest : public ::testing::Test {
 protected:
  void Press() {
    pressedAt_ = world.time().time;
    hold.Press(world, engine::Owner::World());
  }
  std::vector<double> Gaps() const {
    std::vector<double> gaps;
    for (size_t i = 1; i < steps.size(); ++i) gaps.push_back(steps[i] - steps[i - 1]);
    return gaps;
  }

  engine::World world;
  std::vector<double> steps;
  HoldRepeat hold{[this] { steps.push_back(world.time().time - pressedAt_); }};

 private:
  double pressedAt_ = 0;
};

constexpr double kFrame = 1.0 / 60;

TEST_F(HoldRepeatTest, StepsComeFasterWhileHeldThenEveryFrame) {
  world.StepSeconds(0.5);
  Press();
  world.StepSeconds(2.1);
  ASSERT_GE(steps.size(), 8u);
  const double expected[] = {0, 0.8, 1.4, 1.8, 2.0};
  // Each wait ends at the first frame that reaches it, so the steps come up to a frame late each.
  for (size_t i = 0; i < 5; ++i) EXPECT_NEAR(steps[i], expected[i], 3 * kFrame) << "step " << i;
  for (size_t i = 5; i < steps.size(); ++i) EXPECT_NEAR(steps[i] - steps[i - 1], kFrame, 1e-4) << "step " << i;
}

TEST_F(HoldRepeatTest, AReleaseStopsTheStepsAndTheNextPressStartsSlowAgain) {
  Press();
  world.StepSeconds(2.5);
  hold.Release();
  const size_t held = steps.size();
  world.StepSeconds(1);
  EXPECT_EQ(steps.size(), held);
  EXPECT_FALSE(hold.holding());

  steps.clear();
  Press();
  world.StepSeconds(0.7);
  EXPECT_EQ(steps.size(), 1u) << "the first wait is 0.8 s again";
}

TEST_F(HoldRepeatTest, TheWaitsFollowScaledTime) {
  world.time().timeScale = 0.5f;
  Press();
  world.StepSeconds(1.5);  // 0.75 s of game time
  EXPECT_EQ(steps.size(), 1u);
  world.StepSeconds(0.2);
  EXPECT_EQ(steps.size(), 2u);
}

TEST_F(HoldRepeatTest, ThePressStartsOverAndTheOwnersEndStopsTheRepeats) {
  Press();
  world.StepSeconds(0.5);
  Press();  // a second press restarts the waits from 0.8 s
  world.StepSeconds(0.5);
  EXPECT_EQ(steps.size(), 2u);

  engine::GameObject* owner = world.CreateObject("button");
  steps.clear();
  hold.Press(world, owner);
  world.DestroyImmediate(owner);
  world.StepSeconds(3);
  EXPECT_EQ(steps.size(), 1u);
}

}  // namespace
}  // namespace drovelGame
