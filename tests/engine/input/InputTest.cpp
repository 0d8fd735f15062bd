/*
 * Feeds raw finger and text events to an Input, then checks what each BeginFrame makes visible.
 * Events wait between frames, and one BeginFrame takes only as many as fit a single press or
 * release. Whatever is left over shows on later frames, in the order it was fed.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

namespace {

using engine::Input;
using engine::TouchPhase;
using engine::Vec2;

struct Frame {
  bool touching, down, held, up;
  TouchPhase phase;
  Vec2 position, delta;
};

void ExpectFrame(const Input& input, const Frame& f, int frame) {
  SCOPED_TRACE(frame);
  EXPECT_EQ(input.touching(), f.touching);
  EXPECT_EQ(input.fingerDown(), f.down);
  EXPECT_EQ(input.fingerHeld(), f.held);
  EXPECT_EQ(input.fingerUp(), f.up);
  // Without a touch the table's phase, position and delta are placeholders and are not compared.
  if (!f.touching) return;
  EXPECT_EQ(input.touch().phase, f.phase);
  EXPECT_EQ(input.touch().position, f.position);
  EXPECT_EQ(input.touch().deltaPosition, f.delta);
}

TEST(InputTest, EachFrameShowsAtMostOnePressOrRelease) {
  Input input;
  // Everything fed before the first frame: press, move, release, move, press.
  input.PressFinger({10, 10});
  // Folded into the press, as no release lies between them: frame 0 begins at (20, 10) with no
  // delta, and the release then gives 25 - 20 = 5 on frame 1.
  input.MoveFinger({20, 10});
  input.ReleaseFinger({25, 10});
  input.MoveFinger({300, 300});
  input.PressFinger({300, 300});
  const Frame frames[] = {
      {true, true, true, false, TouchPhase::Began, {20, 10}, {0, 0}},
      {true, false, false, true, TouchPhase::Ended, {25, 10}, {5, 0}},
      {true, true, true, false, TouchPhase::Began, {300, 300}, {0, 0}},
      {true, false, true, false, TouchPhase::Stationary, {300, 300}, {0, 0}},
  };
  for (int i = 0; i < 4; ++i) {
    input.BeginFrame();
    ExpectFrame(input, frames[i], i);
  }
  input.MoveFinger({310, 290});
  input.BeginFrame();
  ExpectFrame(input, {true, false, true, false, TouchPhase::Moved, {310, 290}, {10, -10}}, 4);
  // With no position given, the touch ends where it last was, at (310, 290).
  input.ReleaseFinger();
  input.BeginFrame();
  ExpectFrame(input, {true, false, false, true, TouchPhase::Ended, {310, 290}, {0, 0}}, 5);
  input.BeginFrame();
  ExpectFrame(input, {false, false, false, false, TouchPhase::Ended, {}, {}}, 6);
}

TEST(InputTest, AReleaseWithoutAPressAndMovesOfALiftedFingerMakeNoTouch) {
  Input input;
  input.ReleaseFinger({5, 5});
  input.MoveFinger({50, 60});
  input.BeginFrame();
  EXPECT_FALSE(input.touching());
  // The position follows moves even while no finger is down.
  EXPECT_EQ(input.position(), Vec2(50, 60));
}

TEST(InputTest, TypedTextIsSeenForOneFrame) {
  Input input;
  input.TypeText("12");
  input.TypeText("\b3");
  input.BeginFrame();
  EXPECT_EQ(input.typedText(), "12\b3");
  input.BeginFrame();
  EXPECT_EQ(input.typedText(), "");
}

}  // namespace
