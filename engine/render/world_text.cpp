/*
 * Estimates a text's box by counting lines and the longest line's characters, then scaling by line
 * height.
 */
#include "engine/render/world_text.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "engine/core/utf8.h"

namespace engine {

Bounds WorldText::bounds() const {
  std::size_t lines = 1;
  std::size_t longest = 0;
  std::size_t current = 0;
  // Steps by whole UTF-8 characters, so a multi-byte letter counts once.
  for (std::size_t i = 0; i < text_.size(); i += utf8::CharacterLength(text_, i)) {
    if (text_[i] == '\n') {
      ++lines;
      current = 0;
      continue;
    }
    longest = std::max(longest, ++current);
  }
  const float h = lineHeight();
  const float width = static_cast<float>(longest) * h * 0.6f;
  const float height = static_cast<float>(lines) * h;
  float centerX = 0.0f;
  // Left-aligned text starts at the origin: five characters at line height 0.1 are 0.3 wide, so
  // the centre sits at 0.15.
  if (alignment_ == TextAlignment::Left) centerX = width * 0.5f;
  if (alignment_ == TextAlignment::Right) centerX = -width * 0.5f;
  const Bounds local{{centerX, 0.0f, 0.0f}, {width * 0.5f, height * 0.5f, 0.0f}};
  return local.Transformed(transform().localToWorldMatrix());
}

}  // namespace engine
