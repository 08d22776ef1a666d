#pragma once
// Lays out coloured text in a box: lines break at '\n' and, with wrapping,
// at spaces (a word wider than the box breaks between characters); each
// line is aligned inside the box, and the block of lines too. Coordinates
// have the origin at the box's lower-left corner, y up; a glyph's pen is its
// point on the baseline. Text taller or wider than the box overflows it.

#include <span>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/window/true_type_font.h"

namespace engine {

struct TextSpan {
  std::string_view text;  // UTF-8; malformed bytes show as U+FFFD
  Color color = Color::White();
};

struct TextStyle {
  float size = 36.0f;  // pixels (rounded to whole ones)
  // Where the text sits: x 0 left, 0.5 centre, 1 right; y 0 top, 0.5 middle,
  // 1 bottom.
  Vec2 align{0.0f, 0.0f};
  bool wrap = true;
  float lineSpacing = 1.0f;  // multiplies the font's line height
};

struct PlacedGlyph {
  char32_t codepoint = 0;
  Vec2 pen{0.0f};
  Color color = Color::White();
};

struct TextLayout {
  int pixelSize = 0;
  std::vector<PlacedGlyph> glyphs;  // spaces and line breaks are left out
  Vec2 size{0.0f};                  // width of the widest line, height of the lines
  int lineCount = 0;
};

// box.x <= 0 turns wrapping off.
TextLayout LayoutText(TrueTypeFont& font, std::span<const TextSpan> spans, const TextStyle& style,
                      Vec2 box);

}  // namespace engine
