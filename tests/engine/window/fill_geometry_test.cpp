#include "engine/window/fill_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "tests/engine/window/window_test_support.h"

namespace engine {
namespace {

float Area(const std::vector<Vec2>& t) {
  float area = 0.0f;
  for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
    Vec2 a = t[i + 1] - t[i];
    Vec2 b = t[i + 2] - t[i];
    area += std::abs(a.x * b.y - a.y * b.x) * 0.5f;
  }
  return area;
}

std::vector<Vec2> Fill(FillKind kind, float amount, int origin = 0, bool clockwise = true) {
  std::vector<Vec2> t;
  AppendFillTriangles({kind, amount, origin, clockwise}, t);
  return t;
}

// Edge fills grow in proportion to the amount; a radial fill turns its edge
// at an even angular speed, so its area matches the amount at every eighth
// of a turn (where the edge meets a corner or the middle of a side).
TEST(FillGeometryTest, TheFilledAreaFollowsTheFillAmount) {
  for (FillKind kind : {FillKind::Horizontal, FillKind::Vertical, FillKind::Radial360}) {
    for (int origin : {0, 1, 2, 3}) {
      if (kind != FillKind::Radial360 && origin > 1) continue;
      for (bool clockwise : {true, false}) {
        for (float amount : {0.1f, 0.125f, 0.3f, 0.5f, 0.62f, 0.875f, 0.99f}) {
          bool eighth = std::abs(amount * 8 - std::round(amount * 8)) < 1e-6f;
          if (kind == FillKind::Radial360 && !eighth) continue;
          EXPECT_NEAR(Area(Fill(kind, amount, origin, clockwise)), amount, 1e-4f)
              << static_cast<int>(kind) << " origin " << origin << " cw " << clockwise << " "
              << amount;
        }
      }
    }
  }
}

TEST(FillGeometryTest, FillsGrowFromTheirOrigin) {
  struct Case {
    FillKind kind;
    int origin;
    bool clockwise;
    float amount;
    Vec2 inside;
    Vec2 outside;
  };
  const Case cases[] = {
      {FillKind::Horizontal, 0, true, 0.3f, {0.2f, 0.5f}, {0.4f, 0.5f}},
      {FillKind::Horizontal, 1, true, 0.3f, {0.8f, 0.5f}, {0.6f, 0.5f}},
      {FillKind::Vertical, 0, true, 0.3f, {0.5f, 0.2f}, {0.5f, 0.4f}},
      {FillKind::Vertical, 1, true, 0.3f, {0.5f, 0.8f}, {0.5f, 0.6f}},
      // Radial from the top, a quarter: clockwise is the upper-right quarter.
      {FillKind::Radial360, 2, true, 0.25f, {0.7f, 0.9f}, {0.3f, 0.9f}},
      {FillKind::Radial360, 2, false, 0.25f, {0.3f, 0.9f}, {0.7f, 0.9f}},
      // From the bottom, clockwise, three quarters: all but the lower right.
      {FillKind::Radial360, 0, true, 0.75f, {0.1f, 0.9f}, {0.9f, 0.1f}},
      {FillKind::Radial360, 1, true, 0.5f, {0.5f, 0.1f}, {0.5f, 0.9f}},
      {FillKind::Radial360, 3, true, 0.5f, {0.5f, 0.9f}, {0.5f, 0.1f}},
  };
  for (const Case& c : cases) {
    std::vector<Vec2> t = Fill(c.kind, c.amount, c.origin, c.clockwise);
    EXPECT_TRUE(testing::TrianglesCover(t, c.inside))
        << static_cast<int>(c.kind) << " origin " << c.origin;
    EXPECT_FALSE(testing::TrianglesCover(t, c.outside))
        << static_cast<int>(c.kind) << " origin " << c.origin;
  }
}

TEST(FillGeometryTest, AmountsOutOfRangeAreClampedAndNaNDrawsNothing) {
  EXPECT_TRUE(Fill(FillKind::Radial360, 0.0f).empty());
  EXPECT_TRUE(Fill(FillKind::Horizontal, -2.0f).empty());
  EXPECT_TRUE(Fill(FillKind::Vertical, std::numeric_limits<float>::quiet_NaN()).empty());
  EXPECT_NEAR(Area(Fill(FillKind::Radial360, 5.0f)), 1.0f, 1e-5f);
  // Between eighths the area still grows with the amount.
  float previous = 0.0f;
  for (float amount = 0.01f; amount < 1.0f; amount += 0.01f) {
    float area = Area(Fill(FillKind::Radial360, amount, 0, true));
    EXPECT_GT(area, previous) << amount;
    previous = area;
  }
  EXPECT_NEAR(Area(Fill(FillKind::Whole, 0.0f)), 1.0f, 1e-5f);  // whole ignores the amount
  // An origin out of range is taken as the nearest valid one, not read out of bounds.
  EXPECT_NEAR(Area(Fill(FillKind::Radial360, 0.5f, 9)), 0.5f, 1e-4f);
}

}  // namespace
}  // namespace engine
