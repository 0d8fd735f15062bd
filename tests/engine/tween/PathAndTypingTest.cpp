/*
 * Checks two helpers for animation: a smooth path through waypoints, and the text prefix shown
 * while a string is being typed out. The path is tested directly and then through a tween that
 * moves an object as the world steps. The typing tests count visible characters, not bytes, and
 * leave rich-text tags out of the count.
 */
#include "engine/core/World.h"
#include "engine/tween/CatmullRomPath.h"
#include "engine/tween/TextTyping.h"
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Vec3;

TEST(CatmullRomPath, PassesThroughItsWaypointsAtConstantSpeed) {
  // Along a straight line with uneven gaps, half the way is half the length.
  const engine::CatmullRomPath line({{0, 0, 0}, {1, 0, 0}, {4, 0, 0}}, 10);
  EXPECT_NEAR(line.length(), 4, 1e-3);
  // Progress measures distance, not waypoints: the middle waypoint lies at x = 1, a quarter of the
  // length, and half the way is x = 2.
  EXPECT_NEAR(line.At(0.5f).x, 2, 0.02);
  EXPECT_NEAR(line.At(0.25f).x, 1, 0.02);
  EXPECT_EQ(line.At(1), (Vec3{4, 0, 0}));
  EXPECT_EQ(line.At(0), (Vec3{0, 0, 0}));

  const engine::CatmullRomPath bend({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}, 10);
  // Both halves of the bend are equally long, so its middle waypoint is at 0.5.
  EXPECT_NEAR(bend.At(0.5f).x, 1, 1e-3);
  EXPECT_NEAR(bend.At(0.5f).y, 1, 1e-3);
}

TEST(CatmullRomPath, DegeneratePathsStayPut) {
  EXPECT_EQ(engine::CatmullRomPath({}, 10).At(0.5f), Vec3{});
  EXPECT_EQ(engine::CatmullRomPath({{2, 2, 0}}, 10).At(0.5f), (Vec3{2, 2, 0}));
  // The path has no length here, so progress can't be turned into a distance by dividing by it.
  EXPECT_EQ(engine::CatmullRomPath({{2, 2, 0}, {2, 2, 0}}, 0).At(0.5f), (Vec3{2, 2, 0}));
}

TEST(PathTween, CurvesFromTheCurrentPositionThroughThePointsToTheLast) {
  engine::World world;
  engine::GameObject* coin = world.CreateObject("coin");
  coin->transform().SetPosition({-2, 0, 0});
  engine::Tween flight =
      world.tweens().Path(coin->transform(), {{0, 2, 0}, {2, 0, 0}}, 0.5f).SetEase(engine::Ease::Linear);
  // The tween lasts 30 frames. Its start, (-2, 0, 0), is not in the list but counts as the first
  // point, so by symmetry half the time reaches (0, 2, 0).
  world.StepFrames(15);
  EXPECT_NEAR(coin->transform().position().x, 0, 1e-3);
  EXPECT_NEAR(coin->transform().position().y, 2, 1e-3);
  world.StepFrames(15);
  EXPECT_EQ(coin->transform().position(), (Vec3{2, 0, 0}));
  EXPECT_FALSE(flight.IsActive());
}

struct TypingCase {
  const char* text;
  bool richText;
  int count;
  const char* expected;
};

class TypedPrefix : public ::testing::TestWithParam<TypingCase> {};

TEST_P(TypedPrefix, KeepsTagsWholeAndClosesTheOpenOnes) {
  const TypingCase& c = GetParam();
  EXPECT_EQ(engine::TypedPrefix(c.text, c.count, c.richText), c.expected);
}

// In "<b>a<color=red>bc</color></b>" a count of 2 covers a and b; the open tags are then closed
// innermost first. A tag after the last counted character isn't opened, as "(" shows. A "<" that
// starts no tag counts as text.
INSTANTIATE_TEST_SUITE_P(
    TextTyping, TypedPrefix,
    ::testing::Values(TypingCase{"hello", true, 0, ""}, TypingCase{"hello", true, 3, "hel"},
                      TypingCase{"hello", true, 9, "hello"},
                      TypingCase{"(<color=#00ffffff>7</color>/10)", true, 1, "("},
                      TypingCase{"(<color=#00ffffff>7</color>/10)", true, 2, "(<color=#00ffffff>7</color>"},
                      TypingCase{"(<color=#00ffffff>7</color>/10)", true, 3, "(<color=#00ffffff>7</color>/"},
                      TypingCase{"<b>a<color=red>bc</color></b>", true, 2, "<b>a<color=red>b</color></b>"},
                      TypingCase{"<b>ab</b>", false, 2, "<b"}, TypingCase{"a < b > c", true, 3, "a <"},
                      TypingCase{"病毒清除", true, 2, "病毒"},
                      TypingCase{"<color=#ff2121>2/2</color>", true, 1, "<color=#ff2121>2</color>"}));

TEST(TextTyping, CountsCodePointsAndSkipsTags) {
  EXPECT_EQ(engine::TypedLength("<color=#ff2121>2/2</color>", true), 3);
  // As plain text the tags count too: 15 + 3 + 8 = 26.
  EXPECT_EQ(engine::TypedLength("<color=#ff2121>2/2</color>", false), 26);
  // Four code points, though twelve bytes in UTF-8.
  EXPECT_EQ(engine::TypedLength("바이러스", true), 4);
  EXPECT_EQ(engine::TypedLength("", true), 0);
}

}  // namespace
