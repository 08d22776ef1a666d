#pragma once
// Wraps texts in rich-text tags: a text effect (shake) or a colour (red,
// green). A kind or colour without tags leaves the text as it is.
//
//   RichTextTags::WrapColor("x2", engine::Color::Green())  // "<color=#00FF00>x2</color>"

#include <string>
#include <string_view>

#include "engine/math/color.h"

namespace frame {

enum class TextEffectKind { Shake };

class RichTextTags {
 public:
  static std::string WrapEffect(std::string_view text, TextEffectKind kind);
  static std::string WrapColor(std::string_view text, const engine::Color& color);
};

}  // namespace frame
