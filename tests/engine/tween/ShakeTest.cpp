/*
 * Checks position shakes from both ends: the wave of points that a shake is built from, and the
 * values a tween writes while playing it. Randomness comes from the World's own source or from one
 * passed in, so seeding it makes a run repeatable. Traces are recorded frame by frame and then
 * tested for bounds, whole units and the return to the starting value.
 */
#include "engine/core/World.h"
#include "engine/tween/ShakeWave.h"
#include "engine/tween/TweenManager.h"
#include "engine/util/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using engine::Vec3;

// The positions of a 0.8 s layer shake, frame by frame, from a seeded random source.
std::vector<Vec3> ShakeTrace(uint32_t seed, Vec3 strength, bool snapping, bool fadeOut) {
  // A fresh world for each call means the random source has no history but the seed, so equal
  // arguments must give equal traces.
  engine::World world;
  world.random().Seed(seed);
  engine::GameObject* layer = world.CreateObject("layer");
  layer->transform().SetPosition({1, 2, 3});
  world.tweens().ShakePosition(layer->transform(), 0.8f, strength, 15, 10, snapping, fadeOut);
  std::vector<Vec3> trace;
  // 48 frames are 0.8 s, so the last entry is the shake's final position.
  for (int frame = 0; frame < 48; ++frame) {
    world.StepFrames(1);
    trace.push_back(layer->transform().position());
  }
  return trace;
}

TEST(Shake, ASeededShakeIsRepeatableAndEndsWhereItStarted) {
  const auto first = ShakeTrace(42, {0, 10, 0}, false, false);
  EXPECT_EQ(ShakeTrace(42, {0, 10, 0}, false, false), first);
  EXPECT_NE(ShakeTrace(43, {0, 10, 0}, false, false), first);
  EXPECT_EQ(first.back(), (Vec3{1, 2, 3}));
}

TEST(Shake, StaysWithinItsStrengthOnEachAxisAndNeverLeavesItsDepth) {
  bool movedY = false;
  for (const Vec3& p : ShakeTrace(7, {0, 10, 0}, false, false)) {
    EXPECT_EQ(p.x, 1);
    // The margin above 10 allows only for rounding.
    EXPECT_LE(std::abs(p.y - 2), 10.0001f);
    EXPECT_EQ(p.z, 3);
    movedY = movedY || std::abs(p.y - 2) > 1;
  }
  // Without this, a shake that never moved would pass the bounds above.
  EXPECT_TRUE(movedY);
}

TEST(Shake, SnappingKeepsWholeUnits) {
  for (const Vec3& p : ShakeTrace(7, {3, 3, 0}, true, true)) {
    EXPECT_EQ(p.x, std::round(p.x));
    EXPECT_EQ(p.y, std::round(p.y));
  }
}

TEST(Shake, TheWaveHasVibratoTimesDurationPointsFadingToZero) {
  engine::Random random(5);
  const engine::ShakeWave wave(0.8f, {1, 1, 0}, 15, 45, true, random);
  // 0.8 s times 15 gives 12 points. A fatal assertion is used because the lines below index into
  // the points.
  ASSERT_EQ(wave.points().size(), 12u);
  EXPECT_NEAR(std::hypot(wave.points()[0].x, wave.points()[0].y), 1, 1e-5);
  // The seventh point has lost 6/12 of the strength, leaving a length of 0.5.
  EXPECT_NEAR(std::hypot(wave.points()[6].x, wave.points()[6].y), 0.5f, 1e-5);
  EXPECT_EQ(wave.points().back(), Vec3{});
  // A short shake still has two points.
  EXPECT_EQ(engine::ShakeWave(0.15f, {1, 1, 0}, 10, 45, false, random).points().size(), 2u);
}

TEST(Shake, TheGenericShakeWritesAroundTheGettersValue) {
  engine::World world;
  engine::GameObject* layer = world.CreateObject("layer");
  layer->transform().SetLocalPosition({5, 5, 40});
  std::vector<Vec3> written;
  // The getter returns zero while the layer stands at {5, 5, 40}. Ending on zero proves that the
  // shake is centred on the getter's value and not on the object's position. The object passed
  // first is the owner.
  world.tweens().Shake(
      layer, [] { return Vec3{}; },
      [&](Vec3 v) {
        written.push_back(v);
        layer->transform().SetLocalPosition(v);
      },
      0.15f, {1, 1, 0}, 10, 45, false);
  world.StepFrames(9);
  // 0.15 s is 9 frames with one write in each.
  ASSERT_EQ(written.size(), 9u);
  EXPECT_EQ(written.back(), Vec3{});
  EXPECT_GT(std::hypot(written[2].x, written[2].y), 0.1f);
}

}  // namespace
