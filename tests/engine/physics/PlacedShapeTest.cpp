/*
 * Checks the plain geometry of PlacedShape, without a world or colliders, against tables of cases
 * worked out by hand. One table says whether two shapes overlap, the other where a segment enters
 * a shape and with which normal. Angles here are in radians and box sizes are half sizes, unlike
 * the degrees and full sizes that the Physics2D box query takes.
 */
#include "engine/physics/PlacedShape.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

using engine::PlacedShape;
using engine::Vec2;

constexpr float kQuarterTurn = 3.14159265f / 4;  // 45 degrees

// {1, 1} are half sizes, so the square has sides of 2.
PlacedShape Square(Vec2 center, float turn = 0) { return PlacedShape::Box(center, {1, 1}, turn); }

// Touching counts as overlapping: circles of radius 1 and 0.5 overlap at distance 1.5 and are
// apart at 1.51. SquaresPartedOnTheDiagonal needs the turned square's own axes: along x the
// centres are 1.9 apart and the reaches add up to 2.41, but along the diagonal they are 2.69 apart
// against the same 2.41.
struct OverlapCase {
  const char* name;
  PlacedShape a, b;
  bool overlaps;
};

class ShapeOverlap : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(ShapeOverlap, AgreesWithTheGeometry) {
  const OverlapCase& c = GetParam();
  EXPECT_EQ(engine::Overlaps(c.a, c.b), c.overlaps);
  EXPECT_EQ(engine::Overlaps(c.b, c.a), c.overlaps) << "either way round";
  // Checked in this direction only, since bounds may overlap while their shapes do not, as in
  // CircleInTheBoundsOnly.
  if (c.overlaps) {
    EXPECT_TRUE(c.a.bounds().Overlaps(c.b.bounds())) << "bounds hold their shape";
  }
}

// A square of half size 1 turned 45 degrees reaches sqrt(2) along the axes and only 1 along the
// diagonals, where its bounds reach sqrt(2) too.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShapeOverlap,
    ::testing::Values(
        OverlapCase{"CirclesTouching", PlacedShape::Circle({0, 0}, 1), PlacedShape::Circle({1.5f, 0}, 0.5f), true},
        OverlapCase{"CirclesApart", PlacedShape::Circle({0, 0}, 1), PlacedShape::Circle({1.51f, 0}, 0.5f), false},
        OverlapCase{"CircleAtTheTurnedCorner", Square({0, 0}, kQuarterTurn), PlacedShape::Circle({1.5f, 0}, 0.1f),
                    true},
        OverlapCase{"CircleInTheBoundsOnly", Square({0, 0}, kQuarterTurn), PlacedShape::Circle({1.2f, 1.2f}, 0.1f),
                    false},
        OverlapCase{"CircleInsideTheBox", Square({0, 0}), PlacedShape::Circle({0.2f, 0.1f}, 0.1f), true},
        OverlapCase{"CircleBesideTheBoxCorner", Square({0, 0}), PlacedShape::Circle({1.5f, 1.5f}, 0.7f), false},
        OverlapCase{"CornerIntoTheSquare", Square({0, 0}), Square({2.3f, 0}, kQuarterTurn), true},
        OverlapCase{"CornerShortOfTheSquare", Square({0, 0}), Square({2.5f, 0}, kQuarterTurn), false},
        OverlapCase{"SquaresPartedOnTheDiagonal", Square({0, 0}), Square({1.9f, 1.9f}, kQuarterTurn), false},
        OverlapCase{"ThinBoxesCrossing", PlacedShape::Box({0, 0}, {3, 0.05f}, kQuarterTurn),
                    PlacedShape::Box({0, 0}, {3, 0.05f}, -kQuarterTurn), true}),
    [](const auto& info) { return std::string(info.param.name); });

struct SegmentCase {
  const char* name;
  PlacedShape shape;
  Vec2 from, to;
  // Share of the way from `from` to `to` at which the segment enters. From x -5 to 5 into a unit
  // circle at the origin, entry is at x -1, which is 4 / 10 = 0.4. A segment that starts inside a
  // shape has no entry and so no hit.
  std::optional<float> fraction;  // none: no hit
  Vec2 normal;
};

class SegmentCrossing : public ::testing::TestWithParam<SegmentCase> {};

TEST_P(SegmentCrossing, EntersWhereTheGeometrySays) {
  const SegmentCase& c = GetParam();
  const auto hit = engine::Intersect(c.shape, c.from, c.to);
  // Once this holds, a hit means that the case has a fraction too, so *c.fraction below can be
  // read.
  ASSERT_EQ(hit.has_value(), c.fraction.has_value());
  if (!hit) return;
  EXPECT_NEAR(hit->fraction, *c.fraction, 1e-4f);
  const Vec2 point = c.from + (c.to - c.from) * *c.fraction;
  EXPECT_NEAR(hit->point.x, point.x, 1e-3f);
  EXPECT_NEAR(hit->point.y, point.y, 1e-3f);
  EXPECT_NEAR(hit->normal.x, c.normal.x, 1e-4f);
  EXPECT_NEAR(hit->normal.y, c.normal.y, 1e-4f);
}

// About 0.7071, each component of a unit normal that points along a diagonal.
const float kHalfRoot2 = std::sqrt(0.5f);

INSTANTIATE_TEST_SUITE_P(
    Cases, SegmentCrossing,
    ::testing::Values(
        SegmentCase{"ThroughACircle", PlacedShape::Circle({0, 0}, 1), {-5, 0}, {5, 0}, 0.4f, {-1, 0}},
        SegmentCase{"DownOntoABox", Square({0, 0}), {0.5f, 5}, {0.5f, -5}, 0.4f, {0, 1}},
        // |x| + |y| = sqrt(2) on the turned square: at y 0.5 its left edge is at x 0.5 - sqrt(2).
        SegmentCase{"IntoATurnedSquare",
                    Square({0, 0}, kQuarterTurn),
                    {-5, 0.5f},
                    {5, 0.5f},
                    (5 - (std::sqrt(2.f) - 0.5f)) / 10,
                    {-kHalfRoot2, kHalfRoot2}},
        SegmentCase{"StartingInsideABox", Square({0, 0}), {0, 0}, {5, 0}, std::nullopt, {}},
        SegmentCase{"StartingInsideACircle", PlacedShape::Circle({0, 0}, 1), {0.5f, 0}, {5, 0}, std::nullopt, {}},
        SegmentCase{"StoppingShort", PlacedShape::Circle({0, 0}, 1), {-5, 0}, {-1.5f, 0}, std::nullopt, {}},
        SegmentCase{"PassingBeside", Square({0, 0}), {-5, 1.5f}, {5, 1.5f}, std::nullopt, {}},
        SegmentCase{"PointingAway", Square({0, 0}), {3, 0}, {8, 0}, std::nullopt, {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
