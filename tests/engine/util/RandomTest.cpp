/*
 * Checks that Random is repeatable and that its mappings from raw generator output to integers,
 * floats and points in a disc keep their bounds and spread evenly. Repeatability is tested by
 * equal seeds and by literal values, so changing a mapping or the number of raw draws it uses can
 * break the expectations. The statistical tests use fixed seeds, so they give the same result on
 * each run.
 */
#include "engine/util/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

using engine::Random;

namespace {

// A few of everything, so that a change to any mapping shows.
std::vector<double> Draws(Random& random) {
  std::vector<double> out;
  for (int i = 0; i < 8; ++i) {
    // The argument types pick the overload: integers here, floats on the next line. The order of
    // calls matters, because they all draw from the same generator.
    out.push_back(random.Range(0, 100));
    out.push_back(random.Range(-2.5f, 7.5f));
    out.push_back(random.Value());
    const auto [x, y] = random.InsideUnitCircle();
    out.push_back(x);
    out.push_back(y);
  }
  return out;
}

}  // namespace

TEST(Random, SameSeedSameSequence) {
  Random a(1234);
  Random b(1234);
  EXPECT_EQ(Draws(a), Draws(b));

  // Both generators have already moved on, so seeding must take them back to the start of the
  // sequence.
  a.Seed(1234);
  b.Seed(1234);
  const std::vector<double> restarted = Draws(a);
  EXPECT_EQ(restarted, Draws(b));
  Random c(1235);
  EXPECT_NE(restarted, Draws(c));
}

TEST(Random, SequenceIsFixedAcrossPlatforms) {
  // mt19937's 10000th output from the default seed is fixed by the C++ standard.
  Random standard;
  for (int i = 0; i < 9999; ++i) standard.Next();
  EXPECT_EQ(standard.Next(), 4123659995u);

  Random random(42);
  std::vector<int> ints;
  for (int i = 0; i < 8; ++i) ints.push_back(random.Range(0, 1000));
  // The C++ standard fixes the engine's output but not that of its distribution classes, so these
  // literals pin the mapping itself. The two float draws below continue the same sequence and
  // depend on exactly these eight draws coming first.
  EXPECT_EQ(ints, (std::vector<int>{542, 67, 876, 414, 26, 335, 620, 924}));
  EXPECT_FLOAT_EQ(random.Value(), 0.156018645f);
  EXPECT_FLOAT_EQ(random.Range(10.0f, 20.0f), 14.4583282f);
}

TEST(Random, IntRangeExcludesItsMaximum) {
  struct Case {
    int min, max;
  };
  const Case cases[] = {{0, 1}, {-3, 4}, {0, 10}, {7, 9}, {-100, -90}};
  for (const Case& c : cases) {
    Random random(7);
    std::vector<int> counts(c.max - c.min, 0);
    for (int i = 0; i < 20000; ++i) {
      const int v = random.Range(c.min, c.max);
      // Asserted before the value is used as an index: for -3..4, v - min must stay within 0..6.
      ASSERT_GE(v, c.min);
      ASSERT_LT(v, c.max);
      ++counts[v - c.min];
    }
    // For seven values about 2857 hits are expected for each, give or take 286.
    const double expected = 20000.0 / counts.size();
    for (int n : counts) EXPECT_NEAR(n, expected, expected * 0.1) << c.min << ".." << c.max;
  }
}

// An empty or reversed range returns its minimum. The span from INT_MIN to INT_MAX is 2^32 - 1,
// which does not fit in an int.
TEST(Random, IntRangeEdges) {
  Random random(3);
  EXPECT_EQ(random.Range(5, 5), 5);
  EXPECT_EQ(random.Range(5, 2), 5);
  EXPECT_EQ(random.Range(INT_MAX, INT_MIN), INT_MAX);
  bool negative = false, positive = false;
  for (int i = 0; i < 1000; ++i) {
    const int v = random.Range(INT_MIN, INT_MAX);
    EXPECT_LT(v, INT_MAX);
    negative |= v < 0;
    positive |= v > 0;
  }
  EXPECT_TRUE(negative && positive);
}

TEST(Random, FloatRangeStaysWithinBothBounds) {
  struct Case {
    float min, max;
  };
  // Near 1e6 floats are 0.0625 apart, so that range holds nine values. Its tolerance of 0.0005 is
  // smaller than one step, so both ends must be drawn exactly. The last case has its bounds
  // reversed.
  const Case cases[] = {{0.0f, 1.0f}, {-2.5f, 7.5f}, {1e6f, 1e6f + 0.5f}, {3.0f, 3.0f}, {4.0f, -4.0f}};
  for (const Case& c : cases) {
    Random random(11);
    const float lo = std::fmin(c.min, c.max), hi = std::fmax(c.min, c.max);
    // Each starts at the opposite end, so the first draw replaces it.
    float seenLo = hi, seenHi = lo;
    for (int i = 0; i < 20000; ++i) {
      const float v = random.Range(c.min, c.max);
      ASSERT_GE(v, lo);
      ASSERT_LE(v, hi);
      seenLo = std::fmin(seenLo, v);
      seenHi = std::fmax(seenHi, v);
    }
    // The draws reach close to both ends.
    EXPECT_LE(seenLo - lo, (hi - lo) * 0.001f);
    EXPECT_LE(hi - seenHi, (hi - lo) * 0.001f);
  }
}

TEST(Random, ValueAndUnitCircle) {
  Random random(5);
  double sum = 0;
  for (int i = 0; i < 20000; ++i) {
    const float v = random.Value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    sum += v;
  }
  EXPECT_NEAR(sum / 20000, 0.5, 0.01);

  int quadrants[4] = {};
  int inner = 0;
  for (int i = 0; i < 20000; ++i) {
    const auto [x, y] = random.InsideUnitCircle();
    ASSERT_LE(x * x + y * y, 1.0f);
    // A negative x adds 2 and a negative y adds 1, which gives each quadrant its own index from 0
    // to 3.
    ++quadrants[(x < 0) * 2 + (y < 0)];
    inner += x * x + y * y <= 0.25f;
  }
  for (int n : quadrants) EXPECT_NEAR(n, 5000, 300);
  // Uniform over the area: a quarter of the points lie within half the radius.
  EXPECT_NEAR(inner, 5000, 300);
}
