/*
 * Flattens the spans into one list of characters with colours and advances, breaks that list into
 * lines, then places the glyphs line by line from the top down. Flattening first lets a line or
 * word run across spans of different colours. Measuring and placing use the same advances, so the
 * widths used for alignment match the pens.
 */
#include "engine/window/text_layout.h"

#include <algorithm>

#include "engine/core/utf8.h"

namespace engine {
namespace {

struct Character {
  char32_t codepoint;
  Color color;
  float advance;
};

struct LineRange {
  std::size_t begin;
  std::size_t end;  // one past the last character
  float width;      // without trailing spaces
};

bool IsSpace(char32_t c) {
  return c == U' ' || c == U'\t';
}

float LineWidth(const std::vector<Character>& chars, std::size_t begin, std::size_t end) {
  while (end > begin && IsSpace(chars[end - 1].codepoint)) --end;
  float width = 0.0f;
  for (std::size_t i = begin; i < end; ++i) width += chars[i].advance;
  return width;
}

std::vector<LineRange> BreakLines(const std::vector<Character>& chars, bool wrap, float maxWidth) {
  std::vector<LineRange> lines;
  std::size_t begin = 0;
  float width = 0.0f;
  std::size_t i = 0;
  // Closes the line at end and resumes at next; the characters between them are dropped. Moving i
  // back makes the start of the new line be measured again.
  auto finish = [&](std::size_t end, std::size_t next) {
    lines.push_back({begin, end, LineWidth(chars, begin, end)});
    begin = next;
    width = 0.0f;
    i = next;
  };
  while (i < chars.size()) {
    const Character& c = chars[i];
    if (c.codepoint == U'\n') {
      finish(i, i + 1);
      continue;
    }
    // Spaces may run past the edge, since trailing ones do not count in the width. Requiring i >
    // begin puts at least one character on each wrapped line, so the loop moves on even when a
    // glyph is wider than the box.
    if (wrap && !IsSpace(c.codepoint) && i > begin && width + c.advance > maxWidth) {
      // Break after the last space of the line, else before this character.
      std::size_t space = i;
      while (space > begin && !IsSpace(chars[space - 1].codepoint)) --space;
      // With advances of 10 and a width of 50, "abc def" overflows at the e: the line ends after
      // the c, with width 30, and the next starts at the d.
      if (space > begin) {
        std::size_t end = space - 1;
        while (end > begin && IsSpace(chars[end - 1].codepoint)) --end;
        finish(end, space);
      } else {
        finish(i, i);
      }
      continue;
    }
    width += c.advance;
    ++i;
  }
  // Text ending in a line break thus gets an empty last line.
  lines.push_back({begin, chars.size(), LineWidth(chars, begin, chars.size())});
  return lines;
}

}  // namespace

TextLayout LayoutText(TrueTypeFont& font, std::span<const TextSpan> spans, const TextStyle& style,
                      Vec2 box) {
  TextLayout layout;
  layout.pixelSize = TrueTypeFont::ClampSize(style.size);
  std::vector<Character> chars;
  for (const TextSpan& span : spans) {
    for (std::size_t i = 0; i < span.text.size();) {
      char32_t cp = utf8::Decode(span.text, i);
      // Dropping this makes a CR LF pair count as one break.
      if (cp == U'\r') continue;
      if (cp == U'\t') cp = U' ';
      if (cp != U'\n' && cp < 0x20) continue;
      float advance = cp == U'\n' ? 0.0f : font.Glyph(cp, layout.pixelSize).advance;
      chars.push_back({cp, span.color, advance});
    }
  }
  if (chars.empty()) return layout;

  bool wrap = style.wrap && box.x > 0.0f;
  std::vector<LineRange> lines = BreakLines(chars, wrap, box.x);
  TrueTypeFont::LineMetrics metrics = font.Line(layout.pixelSize);
  float lineHeight = metrics.lineHeight * std::max(0.0f, style.lineSpacing);
  // The descender is positive here, and line spacing acts only between baselines, so a single
  // line's height does not depend on it.
  float blockHeight =
      metrics.ascender + metrics.descender + lineHeight * static_cast<float>(lines.size() - 1);
  float maxWidth = 0.0f;
  for (const LineRange& line : lines) maxWidth = std::max(maxWidth, line.width);
  layout.size = {maxWidth, blockHeight};
  layout.lineCount = static_cast<int>(lines.size());

  float alignX = Clamp01(style.align.x);
  float alignY = Clamp01(style.align.y);
  // For a box 100 high, a block of 80 and alignment 0.5, top is 90. A block taller than the box
  // gives a negative difference and spills over evenly at 0.5.
  float top = box.y - (box.y - blockHeight) * alignY;
  float baseline = top - metrics.ascender;
  for (const LineRange& line : lines) {
    float x = (box.x - line.width) * alignX;
    for (std::size_t i = line.begin; i < line.end; ++i) {
      const Character& c = chars[i];
      if (!IsSpace(c.codepoint)) layout.glyphs.push_back({c.codepoint, {x, baseline}, c.color});
      x += c.advance;
    }
    baseline -= lineHeight;
  }
  return layout;
}

}  // namespace engine
