#pragma once
// What the canvas renderer takes from UI components: an image's fill, a
// text's coloured spans, and the stand-in for a sprite that has no art (a
// rectangle of the image's colour with the first letter of the sprite's
// name on it, in black or white, whichever reads better).

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/window/fill_geometry.h"
#include "engine/window/text_layout.h"

namespace engine {

class Image;
class Text;

FillSpec FillOf(const Image& image);

// The visible characters of a text as spans of their colours, each alpha
// multiplied by groupAlpha. Inline sprites show as a small square. The spans
// point into the text's parsed runs: use them before the text changes.
void SpansOf(const Text& text, float groupAlpha, std::vector<TextSpan>& out);

// The first character of a sprite name, upper-cased when it is a plain
// letter ("coin" -> "C", "_x" -> "X"); empty for a name without letters or
// digits.
std::string SpriteInitial(std::string_view spriteName);

// Black on light colours, white on dark ones, with the given alpha.
Color ContrastingColor(const Color& background);

}  // namespace engine
