#include "engine/render/world_text.h"

#include <algorithm>

#include "engine/core/transform.h"

namespace engine {

Bounds WorldText::bounds() const {
  std::size_t lines = 1;
  std::size_t longest = 0;
  std::size_t current = 0;
  for (char c : text_) {
    if (c == '\n') {
      ++lines;
      current = 0;
      continue;
    }
    // UTF-8 continuation bytes do not start a character.
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) longest = std::max(longest, ++current);
  }
  const float h = lineHeight();
  const float width = static_cast<float>(longest) * h * 0.6f;
  const float height = static_cast<float>(lines) * h;
  float centerX = 0.0f;
  if (alignment_ == TextAlignment::Left) centerX = width * 0.5f;
  if (alignment_ == TextAlignment::Right) centerX = -width * 0.5f;
  const Bounds local{{centerX, 0.0f, 0.0f}, {width * 0.5f, height * 0.5f, 0.0f}};
  return local.Transformed(transform().localToWorldMatrix());
}

}  // namespace engine
