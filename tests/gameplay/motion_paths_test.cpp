/*
 * Checks the geometry and shuffling helpers of MotionUtils with plain values and no running scene.
 * A route is a list of points: SmoothPoint and StraightPoint place a fraction u from 0 to 1 on it,
 * while CumulativeLengths prepares the table that PointAtDistance needs to place a distance. The
 * shuffle test seeds the engine's random source itself, so its results don't depend on what ran
 * before.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <vector>

#include "engine/core/random.h"
#include "gameplay/motion/motion_utils.h"

namespace gameplay {
namespace {

using engine::Vec3;

void ExpectNear(const Vec3& actual, const Vec3& expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

TEST(MotionPathsTest, CatmullRomPoints) {
  struct Case {
    const char* name;
    Vec3 p0, p1, p2, p3;
    float t;
    Vec3 expected;
  };
  // At t = 0.5 the inner points weigh 9/16 each and the outer ones -1/16. For the zigzag that
  // gives x = (9 + 18 - 3) / 16 = 1.5 and y = (9 - 1) / 16 = 0.5.
  const Case cases[] = {
      {"starts at p1", {0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {3, 1, 0}, 0.0f, {1, 1, 0}},
      {"ends at p2", {0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {3, 1, 0}, 1.0f, {2, 0, 0}},
      {"zigzag middle", {0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {3, 1, 0}, 0.5f, {1.5f, 0.5f, 0}},
      {"evenly spaced line is linear",
       {0, 0, 0},
       {1, 0, 0},
       {2, 0, 0},
       {3, 0, 0},
       0.25f,
       {1.25f, 0, 0}},
      // A two-point route repeats its ends: still on the line between them.
      {"repeated ends", {0, 0, 0}, {0, 0, 0}, {4, 0, 0}, {4, 0, 0}, 0.5f, {2, 0, 0}},
  };
  for (const Case& c : cases) {
    ExpectNear(MotionUtils::CatmullRom(c.p0, c.p1, c.p2, c.p3, c.t), c.expected, c.name);
  }
}

TEST(MotionPathsTest, TwoPointRouteIsStraightInBothModes) {
  const std::array<Vec3, 2> route{Vec3(1, 2, 3), Vec3(5, 2, 3)};
  float lastX = 1.0f;
  for (int i = 0; i <= 20; ++i) {
    const float u = static_cast<float>(i) / 20.0f;
    for (const Vec3& p :
         {MotionUtils::SmoothPoint(route, u), MotionUtils::StraightPoint(route, u)}) {
      EXPECT_FLOAT_EQ(p.y, 2.0f) << u;
      EXPECT_FLOAT_EQ(p.z, 3.0f) << u;
      // Staying within 1 to 5 rules out overshoot at either end of the curve; the margin only
      // absorbs float rounding.
      EXPECT_GE(p.x, 1.0f - 1e-5f) << u;
      EXPECT_LE(p.x, 5.0f + 1e-5f) << u;
    }
    const float x = MotionUtils::SmoothPoint(route, u).x;
    EXPECT_GE(x, lastX - 1e-5f) << "the curve never turns back, at " << u;
    lastX = x;
  }
}

TEST(MotionPathsTest, PlacementAlongARoute) {
  // An L of two legs of 2.
  const std::array<Vec3, 3> route{Vec3(0, 0, 0), Vec3(2, 0, 0), Vec3(2, 0, 2)};
  struct Case {
    const char* name;
    bool smooth;
    float u;
    Vec3 expected;
  };
  // On two equal legs, u = 0.75 is one and a half legs in, which is (2, 0, 1). Values of u outside
  // 0 to 1 are held to the ends.
  const Case cases[] = {
      {"straight start", false, 0.0f, {0, 0, 0}},
      {"straight quarter", false, 0.25f, {1, 0, 0}},
      {"straight corner", false, 0.5f, {2, 0, 0}},
      {"straight three quarters", false, 0.75f, {2, 0, 1}},
      {"straight end", false, 1.0f, {2, 0, 2}},
      {"straight overshoot stays at the end", false, 1.2f, {2, 0, 2}},
      {"straight undershoot stays at the start", false, -0.1f, {0, 0, 0}},
      {"smooth start", true, 0.0f, {0, 0, 0}},
      {"smooth passes the corner point", true, 0.5f, {2, 0, 0}},
      {"smooth end", true, 1.0f, {2, 0, 2}},
  };
  for (const Case& c : cases) {
    ExpectNear(
        c.smooth ? MotionUtils::SmoothPoint(route, c.u) : MotionUtils::StraightPoint(route, c.u),
        c.expected, c.name);
  }
  // Smooth, the first leg bows away from the corner's inside.
  EXPECT_LT(MotionUtils::SmoothPoint(route, 0.25f).z, 0.0f);
}

TEST(MotionPathsTest, PathLength) {
  const std::array<Vec3, 4> line{Vec3(0, 0, 0), Vec3(1, 0, 0), Vec3(2, 0, 0), Vec3(3, 0, 0)};
  const std::array<Vec3, 3> bend{Vec3(0, 0, 0), Vec3(2, 0, 0), Vec3(2, 0, 2)};
  // On a straight line the chords add up to 3 however many there are, so this pins the length
  // apart from the sampling.
  EXPECT_NEAR(MotionUtils::PathLength(line, 10), 3.0f, 1e-4f);
  EXPECT_NEAR(MotionUtils::PathLength(line, 1), 3.0f, 1e-4f);
  // One chord per segment measures the straight legs.
  EXPECT_NEAR(MotionUtils::PathLength(bend, 1), 4.0f, 1e-4f);
  // No samples would divide by zero: one is used instead.
  for (int samples : {0, -3}) {
    EXPECT_FLOAT_EQ(MotionUtils::PathLength(bend, samples), MotionUtils::PathLength(bend, 1))
        << samples;
  }
  // More chords follow the curve closer: longer, and converging.
  const float ten = MotionUtils::PathLength(bend, 10);
  const float hundred = MotionUtils::PathLength(bend, 100);
  // The curve bulges beyond the legs, so ten chords already measure more than the 4 units of the
  // straight route.
  EXPECT_GT(ten, 4.0f);
  EXPECT_GE(hundred, ten);
  EXPECT_NEAR(hundred, ten, 0.01f);
  EXPECT_FLOAT_EQ(MotionUtils::PathLength(std::span<const Vec3>(bend).first(1), 10), 0.0f);
}

TEST(MotionPathsTest, CumulativeLengthsAndPointAtDistance) {
  // Legs of 5, 0 (a repeated point) and 2.
  const std::array<Vec3, 4> route{Vec3(0, 0, 0), Vec3(3, 4, 0), Vec3(3, 4, 0), Vec3(3, 4, 2)};
  const RouteLengths lengths = MotionUtils::CumulativeLengths(route);
  // The first leg is a 3-4-5 triangle. The repeated point adds nothing, so 5 stands twice: the
  // table never falls, but it doesn't rise at every entry.
  EXPECT_EQ(lengths.cumulative, (std::vector<float>{0, 5, 5, 7}));
  EXPECT_FLOAT_EQ(lengths.total, 7.0f);

  struct Case {
    const char* name;
    float distance;
    Vec3 expected;
  };
  // At distance 6 the empty leg between the two entries of 5 has to be passed over, since a
  // fraction of its length would mean dividing by 0. The third leg is then half done, giving z =
  // 1. Distances outside 0 to 7 are held to the ends.
  const Case cases[] = {
      {"start", 0.0f, {0, 0, 0}},
      {"within the first leg", 2.5f, {1.5f, 2, 0}},
      {"at the join", 5.0f, {3, 4, 0}},
      {"past the empty leg", 6.0f, {3, 4, 1}},
      {"end", 7.0f, {3, 4, 2}},
      {"past the end", 100.0f, {3, 4, 2}},
      {"before the start", -1.0f, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    ExpectNear(MotionUtils::PointAtDistance(route, lengths.cumulative, c.distance), c.expected,
               c.name);
  }

  const RouteLengths none = MotionUtils::CumulativeLengths({});
  EXPECT_TRUE(none.cumulative.empty());
  EXPECT_FLOAT_EQ(none.total, 0.0f);
  // An empty route has no point to return, so the origin is given instead.
  ExpectNear(MotionUtils::PointAtDistance({}, {}, 1.0f), Vec3(0.0f), "empty route");
}

TEST(MotionPathsTest, ShuffleDrawsFromTheEngineRandomSource) {
  std::array<int, 1> one{42};
  engine::Random::InitState(7);
  MotionUtils::Shuffle(std::span<int>(one));
  EXPECT_EQ(one[0], 42);

  // Reseeds before the shuffle, so the order depends on the seed alone and two calls can be
  // compared.
  auto shuffled = [](std::uint64_t seed) {
    std::vector<int> items(20);
    std::iota(items.begin(), items.end(), 0);
    engine::Random::InitState(seed);
    MotionUtils::Shuffle(items);
    return items;
  };
  const std::vector<int> a = shuffled(7);
  EXPECT_EQ(a, shuffled(7)) << "a fixed seed repeats the order";
  EXPECT_NE(a, shuffled(8));
  // Sorting a copy back to 0 to 19 shows that nothing was lost or doubled; the unsorted order must
  // still differ from the start.
  std::vector<int> sorted = a;
  std::sort(sorted.begin(), sorted.end());
  std::vector<int> identity(20);
  std::iota(identity.begin(), identity.end(), 0);
  EXPECT_EQ(sorted, identity) << "a permutation of the same elements";
  EXPECT_NE(a, identity);

  // An array shuffles the same as a list with the same draws.
  std::array<int, 20> array{};
  std::iota(array.begin(), array.end(), 0);
  engine::Random::InitState(7);
  MotionUtils::Shuffle(std::span<int>(array));
  EXPECT_TRUE(std::equal(array.begin(), array.end(), a.begin()));
}

}  // namespace
}  // namespace gameplay
