// The run's clock and random generator.

#include <gtest/gtest.h>

#include <set>

#include "engine/core/Engine.h"

namespace {

using namespace engine;

TEST(Clock, HeadlessFramesAreExactlyOneSixtiethAndTimeScaleAffectsGameTimeOnly) {
  Engine e;
  e.frame(0.5);  // a headless frame ignores the wall clock
  EXPECT_FLOAT_EQ(e.clock().deltaTime(), 1.0f / 60);
  // With the frame above this makes 60, so one second has passed.
  e.frames(59);
  EXPECT_NEAR(e.clock().time(), 1.0, 1e-9);
  e.clock().setTimeScale(0.25f);
  // 60 more frames at a quarter speed add 0.25 s of game time but a full second of real time.
  e.frames(60);
  EXPECT_NEAR(e.clock().time(), 1.25, 1e-9);
  EXPECT_NEAR(e.clock().realTime(), 2.0, 1e-9);
  EXPECT_FLOAT_EQ(e.clock().unscaledDeltaTime(), 1.0f / 60);
  EXPECT_EQ(e.clock().frameCount(), 120u);
  EXPECT_EQ(e.clock().targetFrameRate(), 60);
}

TEST(Random, IntegerRangeExcludesItsMaximumAndFloatRangeStaysInside) {
  Random r(7);
  struct IntCase {
    int min, max;
    std::set<int> all;
  };
  // The maximum is left out, as in 0 to 3 giving 0, 1 and 2. An empty or reversed range yields the
  // minimum.
  const IntCase ints[] = {{0, 3, {0, 1, 2}}, {-2, 1, {-2, -1, 0}}, {5, 5, {5}}, {5, 4, {5}}};
  for (const auto& c : ints) {
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) seen.insert(r.range(c.min, c.max));
    EXPECT_EQ(seen, c.all) << c.min << ".." << c.max;
  }
  // Both start at the opposite end of the range, so the draws must pull them apart.
  float lo = 1, hi = 0;
  for (int i = 0; i < 20000; ++i) {
    const float f = r.range(0.0f, 1.0f);
    ASSERT_GE(f, 0.0f);
    ASSERT_LE(f, 1.0f);
    lo = std::min(lo, f), hi = std::max(hi, f);
  }
  EXPECT_LT(lo, 0.001f);
  EXPECT_GT(hi, 0.999f);
  EXPECT_EQ(r.range(2.5f, 2.5f), 2.5f);
}

TEST(Random, TheSameSeedRepeatsTheSameDraws) {
  Random a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    const int x = a.range(0, 1000);
    EXPECT_EQ(x, b.range(0, 1000));
    // Two seeds may agree on single draws, so one difference in 100 is enough.
    differs = differs || x != c.range(0, 1000);
  }
  EXPECT_TRUE(differs);
}

}  // namespace
