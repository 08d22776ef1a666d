/*
 * Checks hex parsing, blending, scaling and tolerant comparison of colours on literal values. The
 * parser returns an optional, so malformed text shows up as an empty result and not as some
 * fallback colour. PrintTo stays outside the unnamed namespace because gtest finds it by
 * argument-dependent lookup in the colour's own namespace.
 */
#include "engine/math/color.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace engine {

// Readable failure messages.
void PrintTo(const Color& c, std::ostream* os) {
  *os << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

namespace {

TEST(ColorTest, FromHexAcceptsSixAndEightDigits) {
  EXPECT_EQ(Color::FromHex("#FF0000"), Color::Red());
  EXPECT_EQ(Color::FromHex("#ffffff00"), (Color{1, 1, 1, 0}));
  // Each pair of digits is divided by 255: 0x33 is 51, which gives 0.2. Upper and lower case may
  // be mixed.
  const std::optional<Color> mixed = Color::FromHex("#336699cC");
  ASSERT_TRUE(mixed.has_value());
  EXPECT_TRUE(Approximately(*mixed, Color{0.2f, 0.4f, 0.6f, 0.8f}));
}

TEST(ColorTest, FromHexRejectsMalformedText) {
  const std::vector<std::string> bad = {"",        "#",           "FF0000",   "#FF000", "#FF00000",
                                        "#GG0000", "#FF0000FF00", " #FF0000", "#FF 000"};
  for (const std::string& text : bad) EXPECT_FALSE(Color::FromHex(text).has_value()) << text;
}

TEST(ColorTest, LerpClampsAndMultiplyIsComponentWise) {
  EXPECT_EQ(Lerp(Color::Black(), Color::White(), 0.5f), (Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_EQ(Lerp(Color::Black(), Color::White(), 3.0f), Color::White());
  // A factor below 0 counts as 0, just as 3 above counts as 1.
  EXPECT_EQ(Lerp(Color::Clear(), Color::Red(), -1.0f), Color::Clear());
  EXPECT_EQ((Color::Yellow() * Color{0.5f, 0.25f, 1, 0.5f}), (Color{0.5f, 0.25f, 0, 0.5f}));
  EXPECT_EQ(Color::White() * 0.5f, (Color{0.5f, 0.5f, 0.5f, 0.5f}));
}

TEST(ColorTest, ApproximatelyUsesTolerancePerComponent) {
  EXPECT_TRUE(Approximately(Color{0.5f, 0.5f, 0.5f, 1}, Color{0.50005f, 0.5f, 0.5f, 1}));
  EXPECT_FALSE(Approximately(Color{0.5f, 0.5f, 0.5f, 1}, Color{0.5f, 0.5f, 0.5f, 0.99f}));
  EXPECT_TRUE(Approximately(Color::Gray(), Color{0.55f, 0.5f, 0.5f, 1}, 0.1f));
  EXPECT_EQ((Color{1, 0, 0}), Color::Red());  // three components are opaque
}

}  // namespace
}  // namespace engine
