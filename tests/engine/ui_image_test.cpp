/*
 * Checks which points of an image count as filled for a given fill method, origin, direction and
 * amount, and how the amount is limited. IsFilledAt takes a point in the unit square of the rect,
 * with (0, 0) at the lower left. Filling only affects that answer: raycasts go on using the whole
 * rect.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/ui_fixture.h"

namespace engine::testing {
namespace {

using ImageTest = UiFixture;
using Method = Image::FillMethod;

TEST_F(ImageTest, FillAmountsShowTheFilledPart) {
  Image& image = MakeImage("Bar", MakeCanvas(), {0, 0}, {100, 100});
  image.SetType(Image::Type::Filled);
  struct Case {
    const char* what;
    Method method;
    // The meaning depends on the method: 0 is left and 1 right for Horizontal, 0 is bottom and 1
    // top for Vertical, and for Radial360 0 is bottom and 2 top.
    int origin;
    bool clockwise;
    float amount;
    Vec2 uv;
    bool filled;
  };
  // With the right origin and 0.3, the filled part runs from u = 0.7 to 1, so 0.8 is in and 0.2 is
  // out. From the top, half a clockwise turn covers the right half.
  const Case cases[] = {
      {"left origin, inside", Method::Horizontal, 0, true, 0.3f, {0.2f, 0.5f}, true},
      {"left origin, past the fill", Method::Horizontal, 0, true, 0.3f, {0.4f, 0.5f}, false},
      {"right origin", Method::Horizontal, 1, true, 0.3f, {0.8f, 0.5f}, true},
      {"right origin, left side", Method::Horizontal, 1, true, 0.3f, {0.2f, 0.5f}, false},
      {"bottom origin", Method::Vertical, 0, true, 0.5f, {0.5f, 0.4f}, true},
      {"top origin", Method::Vertical, 1, true, 0.5f, {0.5f, 0.4f}, false},
      // Radial from the bottom, clockwise: a quarter is the lower left quadrant.
      {"radial lower left", Method::Radial360, 0, true, 0.25f, {0.2f, 0.2f}, true},
      {"radial lower right", Method::Radial360, 0, true, 0.25f, {0.8f, 0.2f}, false},
      {"radial anticlockwise", Method::Radial360, 0, false, 0.25f, {0.8f, 0.2f}, true},
      {"radial from the top, half", Method::Radial360, 2, true, 0.5f, {0.8f, 0.5f}, true},
      {"radial from the top, left half", Method::Radial360, 2, true, 0.5f, {0.2f, 0.5f}, false},
      {"empty", Method::Radial360, 0, true, 0.0f, {0.5f, 0.5f}, false},
      {"full", Method::Horizontal, 0, true, 1.0f, {1.0f, 1.0f}, true},
  };
  for (const Case& c : cases) {
    // One image serves all rows, so every property is set on each pass and nothing is left from
    // the row before.
    image.SetFillMethod(c.method);
    image.SetFillOrigin(c.origin);
    image.SetFillClockwise(c.clockwise);
    image.SetFillAmount(c.amount);
    EXPECT_EQ(image.IsFilledAt(c.uv), c.filled) << c.what;
  }
}

TEST_F(ImageTest, FillAmountsAreClampedAndDoNotChangeTheHitArea) {
  Image& image = MakeImage("Bar", MakeCanvas(), {0, 0}, {100, 100});
  image.SetType(Image::Type::Filled);
  image.SetFillAmount(1.7f);
  EXPECT_EQ(image.fillAmount(), 1.0f);
  image.SetFillAmount(-0.2f);
  EXPECT_EQ(image.fillAmount(), 0.0f);
  // NaN compares false with everything, so a clamp made of plain comparisons could let it through;
  // it has to end up as 0.
  image.SetFillAmount(std::nanf(""));
  EXPECT_EQ(image.fillAmount(), 0.0f);
  // An empty bar is still a raycast target over its whole rect.
  EXPECT_EQ(TopAt(At({40, 40})), &image.gameObject());
  // The amount is still 0 here, which shows that a Simple image ignores it and counts as filled.
  image.SetType(Image::Type::Simple);
  EXPECT_TRUE(image.IsFilledAt({0.9f, 0.9f}));
  image.SetSprite("bar_fill");
  EXPECT_EQ(image.sprite(), "bar_fill");
}

}  // namespace
}  // namespace engine::testing
