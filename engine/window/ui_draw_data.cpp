/*
 * Turns UI components into plain values for drawing: a fill description, coloured text spans, a
 * one-character label and a colour that reads well behind or on it. The functions are independent
 * and keep no state between calls. SpansOf hands out views instead of copies, while the others
 * return values of their own.
 */
#include "engine/window/ui_draw_data.h"

#include <cctype>

#include "engine/core/utf8.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine {

FillSpec FillOf(const Image& image) {
  FillSpec fill;
  // An image of another type keeps FillSpec's defaults, even if its fill amount or origin is set.
  if (image.type() != Image::Type::Filled) return fill;
  switch (image.fillMethod()) {
    case Image::FillMethod::Horizontal:
      fill.kind = FillKind::Horizontal;
      break;
    case Image::FillMethod::Vertical:
      fill.kind = FillKind::Vertical;
      break;
    case Image::FillMethod::Radial360:
      fill.kind = FillKind::Radial360;
      break;
  }
  fill.amount = image.fillAmount();
  fill.origin = image.fillOrigin();
  fill.clockwise = image.fillClockwise();
  return fill;
}

void SpansOf(const Text& text, float groupAlpha, std::vector<TextSpan>& out) {
  // Static storage keeps the spans that view this text valid after the return.
  static constexpr std::string_view kSpriteStandIn = "\u25A0";
  out.clear();
  const int visible = text.visibleCharacterCount();
  for (const TextRun& run : text.runs()) {
    // Stopping here relies on the runs being in character order.
    if (run.firstCharacter >= visible) break;
    Color color = text.RunColor(run);
    color.a *= groupAlpha;
    if (run.kind == TextRun::Kind::Sprite) {
      out.push_back({kSpriteStandIn, color});
      continue;
    }
    std::string_view chars = run.text;
    // With 7 visible characters, a run of 4 that starts at character 5 keeps 2. The offset turns
    // that count into bytes, so a multi-byte character is not cut in half.
    if (run.firstCharacter + run.characterCount > visible) {
      auto keep = static_cast<std::size_t>(visible - run.firstCharacter);
      chars = chars.substr(0, utf8::OffsetOfCharacter(chars, keep));
    }
    out.push_back({chars, color});
  }
}

std::string SpriteInitial(std::string_view spriteName) {
  for (std::size_t i = 0; i < spriteName.size();) {
    std::size_t length = utf8::CharacterLength(spriteName, i);
    // A zero length would leave i where it is and loop forever.
    if (length == 0) break;
    auto c = static_cast<unsigned char>(spriteName[i]);
    // Multi-byte characters are returned unchanged, since toupper handles single bytes only.
    if (length > 1) return std::string(spriteName.substr(i, length));
    if (std::isalnum(c)) return std::string(1, static_cast<char>(std::toupper(c)));
    i += length;
  }
  return {};
}

Color ContrastingColor(const Color& background) {
  // The weights add up to 1: pure green gives 0.587 and gets the dark colour, pure red gives 0.299
  // and gets white.
  float luminance = 0.299f * background.r + 0.587f * background.g + 0.114f * background.b;
  Color c = luminance > 0.55f ? Color{0.08f, 0.08f, 0.08f, 1.0f} : Color::White();
  c.a = background.a;
  return c;
}

}  // namespace engine
