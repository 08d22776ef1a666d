/*
 * Lays out text with a real font and compares the result with that font's own measurements, so the
 * expectations hold for whichever default font is installed. Coloured spans, a style and a box go
 * in; positioned glyphs, a line count and the block's size come out. Pen positions are on the
 * baseline, with y growing upwards from the bottom of the box. Spaces and newlines move the pen
 * but yield no glyphs, which matters when a glyph is picked by index.
 */
#include "engine/window/text_layout.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/data/data_assets.h"
#include "tests/support/log_capture.h"

namespace engine {
namespace {

class TextLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string path = TrueTypeFont::FindDefault();
    // A skip in the setup also keeps the test body from running, so no test uses the null font.
    if (path.empty()) GTEST_SKIP() << "no TrueType font installed (fonts-dejavu-core)";
    font_ = TrueTypeFont::Load(path);
    ASSERT_NE(font_, nullptr);
  }

  TextLayout Layout(std::string_view text, TextStyle style, Vec2 box) {
    std::vector<TextSpan> spans = {{text, Color::White()}};
    return LayoutText(*font_, spans, style, box);
  }
  float Advance(char32_t c, int size = 20) { return font_->Glyph(c, size).advance; }

  std::unique_ptr<TrueTypeFont> font_;
};

TEST_F(TextLayoutTest, OneLineMeasuresTheSumOfItsAdvances) {
  // The style holds the size, the alignment, the wrapping switch and the line spacing, in that
  // order. With wrapping off, a box of zero size does not break the line.
  TextLayout layout = Layout("Hello", {20.0f, {0, 0}, false, 1.0f}, {0, 0});
  float width = Advance('H') + Advance('e') + 2 * Advance('l') + Advance('o');
  EXPECT_NEAR(layout.size.x, width, 1e-3f);
  EXPECT_EQ(layout.lineCount, 1);
  ASSERT_EQ(layout.glyphs.size(), 5u);
  EXPECT_EQ(layout.glyphs[0].codepoint, U'H');
  EXPECT_NEAR(layout.glyphs[1].pen.x, Advance('H'), 1e-3f);
  TrueTypeFont::LineMetrics m = font_->Line(20);
  // A single line is as high as ascender plus descender, the latter being a positive distance
  // below the baseline. The line height only counts between lines.
  EXPECT_NEAR(layout.size.y, m.ascender + m.descender, 1e-3f);
  EXPECT_GT(m.lineHeight, 15.0f);
  EXPECT_LT(m.lineHeight, 30.0f);
}

TEST_F(TextLayoutTest, AlignmentPlacesLinesAndTheBlockInTheBox) {
  const Vec2 box{300, 200};
  // Alignment runs from 0 for left and top to 1 for right and bottom, separately for each axis.
  TextLayout left = Layout("Hi", {20.0f, {0.0f, 0.0f}, true, 1.0f}, box);
  TextLayout centre = Layout("Hi", {20.0f, {0.5f, 0.5f}, true, 1.0f}, box);
  TextLayout right = Layout("Hi", {20.0f, {1.0f, 1.0f}, true, 1.0f}, box);
  float width = left.size.x;
  TrueTypeFont::LineMetrics m = font_->Line(20);
  EXPECT_NEAR(left.glyphs[0].pen.x, 0.0f, 1e-3f);
  // The top of the line touches the top of the box, so its baseline lies one ascender lower.
  EXPECT_NEAR(left.glyphs[0].pen.y, box.y - m.ascender, 1e-3f);
  EXPECT_NEAR(centre.glyphs[0].pen.x, (box.x - width) / 2, 1e-3f);
  // Half the block's height above the middle is its top, and the baseline is one ascender below
  // that. With an ascender of 18 and a descender of 6, for example, it is 100 + 12 - 18 = 94.
  EXPECT_NEAR(centre.glyphs[0].pen.y, box.y / 2 + (m.ascender + m.descender) / 2 - m.ascender,
              1e-3f);
  EXPECT_NEAR(right.glyphs[0].pen.x, box.x - width, 1e-3f);
  EXPECT_NEAR(right.glyphs[0].pen.y, m.descender, 1e-3f);
}

TEST_F(TextLayoutTest, WrappingBreaksAtSpacesThenInsideWordsAndAtNewlines) {
  TrueTypeFont::LineMetrics m = font_->Line(20);
  float word = 3 * Advance('a');
  // Room for one word and a bit: each word gets a line, each line starts at 0.
  TextLayout words = Layout("aaa aaa aaa", {20.0f, {0, 0}, true, 1.0f}, {word * 1.5f, 100});
  EXPECT_EQ(words.lineCount, 3);
  ASSERT_EQ(words.glyphs.size(), 9u);
  // Glyph 3 is the first letter of the second word, as the space before it is not counted.
  EXPECT_NEAR(words.glyphs[3].pen.x, 0.0f, 1e-3f);
  EXPECT_NEAR(words.glyphs[0].pen.y - words.glyphs[3].pen.y, m.lineHeight, 1e-3f);
  EXPECT_NEAR(words.size.x, word, 1e-3f) << "trailing spaces do not count";
  // Two words fit on one line when there is room.
  EXPECT_EQ(Layout("aaa aaa", {20.0f, {0, 0}, true, 1.0f}, {word * 3, 100}).lineCount, 1);
  // A word wider than the box breaks between characters.
  TextLayout lng = Layout("aaaaaaaa", {20.0f, {0, 0}, true, 1.0f}, {word, 100});
  // The box holds exactly three letters, so eight split into 3, 3 and 2. An exact fit must not be
  // pushed to the next line.
  EXPECT_EQ(lng.lineCount, 3);
  // Without wrapping only newlines break; double spacing doubles the gap.
  TextLayout lines = Layout("aaa aaa\naaa", {20.0f, {0, 0}, false, 2.0f}, {word, 100});
  // The first line is wider than the box and still stays whole. Glyph 6 is the first letter after
  // the newline.
  EXPECT_EQ(lines.lineCount, 2);
  EXPECT_NEAR(lines.glyphs[0].pen.y - lines.glyphs[6].pen.y, 2 * m.lineHeight, 1e-3f);
  EXPECT_EQ(Layout("", {}, {100, 100}).glyphs.size(), 0u);
}

TEST_F(TextLayoutTest, ColourSpansColourTheirGlyphs) {
  std::vector<TextSpan> spans = {{"ab", Color::Red()}, {"c d", Color::Blue()}};
  TextLayout layout = LayoutText(*font_, spans, {}, {500, 100});
  ASSERT_EQ(layout.glyphs.size(), 4u);  // the space is not a glyph
  // Glyphs 1 and 2 sit on either side of the border between the spans, so a colour change one
  // glyph early or late would show.
  EXPECT_EQ(layout.glyphs[1].color, Color::Red());
  EXPECT_EQ(layout.glyphs[2].color, Color::Blue());
  EXPECT_EQ(layout.glyphs[3].codepoint, U'd');
}

TEST_F(TextLayoutTest, SizesAreWholePixelsWithinLimits) {
  // 19.6 is rounded to 20, while 0 and 1e9 are clamped to the limits of 1 and 512.
  EXPECT_EQ(Layout("a", {19.6f}, {}).pixelSize, 20);
  EXPECT_EQ(Layout("a", {0.0f}, {}).pixelSize, 1);
  EXPECT_EQ(Layout("a", {1e9f}, {}).pixelSize, 512);
  // Twice the size should advance about twice as far; the factor 1.8 leaves room for rounding to
  // whole pixels.
  EXPECT_GT(Advance('a', 40), Advance('a', 20) * 1.8f);
}

TEST(TrueTypeFontTest, AFileThatIsNoFontIsRefusedWithAnError) {
  engine::testing::LogCapture log;
  EXPECT_EQ(TrueTypeFont::Load("/nonexistent/font.ttf"), nullptr);
  // A path that leads to JSON instead of font data has to be refused just like a path that leads
  // nowhere.
  EXPECT_EQ(TrueTypeFont::Load(engine::DataAssets::Root() + "/minigames/minigame_list.json"),
            nullptr);
  // Each of the two refusals logs one error that mentions the font.
  EXPECT_EQ(log.Count(LogLevel::Error, "font"), 2);
}

}  // namespace
}  // namespace engine
