/*
 * Turns points into triangles for ribbons and billboards and checks the vertices that come out.
 * Both append to the caller's list without clearing it, six vertices for each quad. A ribbon finds
 * its sideways direction from its own course and the viewer's position, whereas a billboard is
 * handed the camera's axes.
 */
#include "engine/window/strip_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace engine {
namespace {

TEST(StripGeometryTest, ARibbonIsAsWideAsItsPointsAndFacesTheViewer) {
  std::vector<StripPoint> points = {{{0, 0, 0}, 0.2f, Color::Red()},
                                    {{1, 0, 0}, 0.2f, Color::Red()},
                                    {{2, 0, 0}, 0.6f, Color::Blue()}};
  std::vector<BatchVertex> out;
  AppendRibbon(points, {1, 0, -10}, {0.5f, 0.5f}, out);
  ASSERT_EQ(out.size(), 12u);  // two segments, two triangles each
  for (const BatchVertex& v : out) {
    EXPECT_NEAR(v.position.z, 0.0f, 1e-5f) << "seen from -z the strip lies in x-y";
    EXPECT_EQ(v.uv, Vec2(0.5f, 0.5f));
    // A point's width is split evenly over both sides: 0.2 gives 0.1 up and down here, and 0.6
    // gives 0.3 at x = 2.
    if (std::abs(v.position.x) < 1e-5f) {
      EXPECT_NEAR(std::abs(v.position.y), 0.1f, 1e-5f);
    }
    if (std::abs(v.position.x - 2.0f) < 1e-5f) {
      EXPECT_NEAR(std::abs(v.position.y), 0.3f, 1e-5f);
      EXPECT_EQ(v.color, Vec4(0, 0, 1, 1));
    }
  }
}

TEST(StripGeometryTest, RepeatedPointsAreSkippedAndOnePointDrawsNothing) {
  std::vector<BatchVertex> out;
  // Two equal points collapse into one, and a single point has no direction to draw along.
  std::vector<StripPoint> one = {{{1, 1, 1}}, {{1, 1, 1}}};
  AppendRibbon(one, {0, 0, -5}, {}, out);
  EXPECT_TRUE(out.empty());
  std::vector<StripPoint> repeated = {{{0, 0, 0}}, {{0, 0, 0}}, {{0, 1, 0}}};
  AppendRibbon(repeated, {0, 0, -5}, {}, out);
  // The first two points merge, which leaves one segment of two triangles. A segment of zero
  // length would have no direction to normalize.
  EXPECT_EQ(out.size(), 6u);
}

TEST(StripGeometryTest, ARibbonSeenEndOnStillHasFiniteWidth) {
  std::vector<StripPoint> points = {{{0, 0, 0}, 0.5f}, {{0, 0, 1}, 0.5f}};
  std::vector<BatchVertex> out;
  // The viewer sits on the ribbon's own line, so the cross product of view and course is zero and
  // gives no sideways direction. Another one has to be chosen, and the vertices must still lie 0.5
  // / 2 = 0.25 from the axis.
  AppendRibbon(points, {0, 0, -5}, {}, out);
  ASSERT_EQ(out.size(), 6u);
  for (const BatchVertex& v : out) {
    ASSERT_TRUE(std::isfinite(v.position.x) && std::isfinite(v.position.y));
    EXPECT_NEAR(glm::length(Vec2(v.position.x, v.position.y)), 0.25f, 1e-5f);
  }
}

TEST(StripGeometryTest, ABillboardSpansItsSizeAlongTheCameraAxes) {
  std::vector<BatchVertex> out;
  UvRect uv{{0.1f, 0.2f}, {0.3f, 0.4f}};
  AppendBillboard({{1, 2, 3}, 2.0f, Color::Green(), 0.0f}, Vec3Right, Vec3Up, uv, out);
  ASSERT_EQ(out.size(), 6u);
  Vec3 min(1e9f), max(-1e9f);
  for (const BatchVertex& v : out) {
    min = glm::min(min, v.position);
    max = glm::max(max, v.position);
    EXPECT_EQ(v.color, Vec4(0, 1, 0, 1));
  }
  // A size of 2 around (1, 2, 3) reaches 1 each way, from 0 to 2 in x and from 1 to 3 in y, with z
  // unchanged.
  EXPECT_EQ(min, Vec3(0, 1, 3));
  EXPECT_EQ(max, Vec3(2, 3, 3));
  // Vertices 0 and 2 are opposite corners of the quad, so they carry the two extremes of the
  // texture rectangle.
  EXPECT_EQ(out[0].uv, uv.min);
  EXPECT_EQ(out[2].uv, uv.max);
  // A quarter turn keeps the square where it is.
  out.clear();
  AppendBillboard({{0, 0, 0}, 2.0f, Color::Green(), 90.0f}, Vec3Right, Vec3Up, uv, out);
  for (const BatchVertex& v : out) {
    // The turn maps each corner onto the next, so only rounding from the rotation needs a
    // tolerance.
    EXPECT_NEAR(std::abs(v.position.x), 1.0f, 1e-5f);
    EXPECT_NEAR(std::abs(v.position.y), 1.0f, 1e-5f);
  }
}

}  // namespace
}  // namespace engine
