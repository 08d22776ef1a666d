/*
 * Checks the plain values that UI components become before they are drawn: fill shapes and their
 * triangles, coloured text spans, sprite initials and contrast colours. The fixture tests change
 * real components through setters and convert them afresh with FillOf or SpansOf, while the last
 * test calls its helpers directly.
 */
#include "engine/window/ui_draw_data.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/ui_fixture.h"
#include "tests/engine/window/window_test_support.h"

namespace engine::testing {
namespace {

class UiDrawDataTest : public UiFixture {};

TEST_F(UiDrawDataTest, ImageFillsMapToTheirGeometry) {
  Canvas& canvas = MakeCanvas();
  Image& image = MakeImage("Bar", canvas, {0, 0}, {100, 20});
  image.SetFillAmount(0.25f);
  EXPECT_EQ(FillOf(image).kind, FillKind::Whole) << "only filled images are cut";
  image.SetType(Image::Type::Filled);
  const std::pair<Image::FillMethod, FillKind> methods[] = {
      {Image::FillMethod::Horizontal, FillKind::Horizontal},
      {Image::FillMethod::Vertical, FillKind::Vertical},
      {Image::FillMethod::Radial360, FillKind::Radial360},
  };
  for (const auto& [method, kind] : methods) {
    image.SetFillMethod(method);
    image.SetFillOrigin(1);
    image.SetFillClockwise(false);
    FillSpec fill = FillOf(image);
    EXPECT_EQ(fill.kind, kind);
    EXPECT_FLOAT_EQ(fill.amount, 0.25f);
    EXPECT_EQ(fill.origin, 1);
    EXPECT_FALSE(fill.clockwise);
  }
  // The drawn part agrees with the image's own idea of what is filled.
  image.SetFillMethod(Image::FillMethod::Radial360);
  image.SetFillOrigin(2);
  image.SetFillClockwise(true);
  image.SetFillAmount(0.3f);
  std::vector<Vec2> triangles;
  AppendFillTriangles(FillOf(image), triangles);
  // Samples run 0.05, 0.15 up to 0.95, off the centre lines and outer edges, where TrianglesCover
  // counts border points as inside and could disagree with the image.
  for (float x = 0.05f; x < 1.0f; x += 0.1f) {
    for (float y = 0.05f; y < 1.0f; y += 0.1f) {
      EXPECT_EQ(TrianglesCover(triangles, {x, y}), image.IsFilledAt({x, y})) << x << ", " << y;
    }
  }
}

TEST_F(UiDrawDataTest, TextSpansCarryRunColoursFadesAndTheVisibleCharacters) {
  Canvas& canvas = MakeCanvas();
  Text& text = MakeRect("Label", canvas, {0, 0}, {300, 50}).gameObject().AddComponent<Text>();
  text.SetColor({1.0f, 1.0f, 1.0f, 0.8f});
  text.SetText("Win <color=#FF0000>100</color> coins<sprite=0>");
  std::vector<TextSpan> spans;
  // The label's alpha 0.8 times the fade 0.5 gives 0.4, also inside the colour tag, which changes
  // red, green and blue.
  SpansOf(text, 0.5f, spans);
  ASSERT_EQ(spans.size(), 4u);
  EXPECT_EQ(spans[0].text, "Win ");
  EXPECT_TRUE(Approximately(spans[0].color, {1, 1, 1, 0.4f}));
  EXPECT_EQ(spans[1].text, "100");
  EXPECT_TRUE(Approximately(spans[1].color, {1, 0, 0, 0.4f}));
  EXPECT_EQ(spans[3].text, "\u25A0") << "an inline sprite shows as a square";

  text.SetMaxVisibleCharacters(6);  // "Win 10"
  // The reused vector must end with two spans, not six: SpansOf replaces its contents.
  SpansOf(text, 1.0f, spans);
  ASSERT_EQ(spans.size(), 2u);
  EXPECT_EQ(spans[1].text, "10");
  text.SetText("h\xC3\xA9llo");
  // The accented letter takes two bytes, so two characters are three bytes here.
  text.SetMaxVisibleCharacters(2);
  SpansOf(text, 1.0f, spans);
  ASSERT_EQ(spans.size(), 1u);
  EXPECT_EQ(spans[0].text, "h\xC3\xA9") << "cut between characters, not inside one";
}

TEST(UiDrawDataInitialTest, SpriteInitialsAndContrast) {
  // Leading underscores are skipped, a plain letter becomes upper case, and a two-byte letter
  // comes back whole and unchanged.
  const std::pair<const char*, const char*> cases[] = {
      {"coin", "C"}, {"_gem", "G"}, {"7days", "7"}, {"\xC3\xA9toile", "\xC3\xA9"},
      {"", ""},      {"__", ""},
  };
  for (const auto& [name, initial] : cases) EXPECT_EQ(SpriteInitial(name), initial) << name;
  EXPECT_LT(ContrastingColor(Color::Yellow()).r, 0.2f);
  // Dark blue gets white, and the input's alpha of 0.5 is carried over.
  EXPECT_EQ(ContrastingColor({0.1f, 0.1f, 0.4f, 0.5f}), (Color{1, 1, 1, 0.5f}));
}

}  // namespace
}  // namespace engine::testing
