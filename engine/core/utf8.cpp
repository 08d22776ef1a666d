#include "engine/core/utf8.h"

namespace engine::utf8 {
namespace {

// The code point of the well-formed character at text[offset] and its
// length, or length 0 when the byte there starts none.
struct Sequence {
  char32_t codepoint = kReplacement;
  std::size_t length = 0;
};

Sequence Read(std::string_view text, std::size_t offset) {
  const auto lead = static_cast<unsigned char>(text[offset]);
  if (lead < 0x80) return {lead, 1};
  std::size_t length = 0;
  char32_t codepoint = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    codepoint = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    codepoint = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    codepoint = lead & 0x07;
  } else {
    return {};  // a continuation byte, C0, C1 or F5 to FF
  }
  if (length > text.size() - offset) return {};
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[offset + i]);
    if ((next & 0xC0) != 0x80) return {};
    codepoint = (codepoint << 6) | (next & 0x3F);
  }
  constexpr char32_t kSmallest[5] = {0, 0, 0x80, 0x800, 0x10000};
  if (codepoint < kSmallest[length] || codepoint > 0x10FFFF ||
      (codepoint >= 0xD800 && codepoint <= 0xDFFF)) {
    return {};
  }
  return {codepoint, length};
}

}  // namespace

char32_t Decode(std::string_view text, std::size_t& offset) {
  if (offset >= text.size()) return kReplacement;
  const Sequence s = Read(text, offset);
  offset += s.length == 0 ? 1 : s.length;
  return s.codepoint;
}

std::size_t CharacterLength(std::string_view text, std::size_t offset) {
  if (offset >= text.size()) return 0;
  const std::size_t length = Read(text, offset).length;
  return length == 0 ? 1 : length;
}

std::size_t CountCharacters(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); i += CharacterLength(text, i)) ++count;
  return count;
}

std::size_t OffsetOfCharacter(std::string_view text, std::size_t index) {
  std::size_t offset = 0;
  for (std::size_t i = 0; i < index && offset < text.size(); ++i) {
    offset += CharacterLength(text, offset);
  }
  return offset;
}

}  // namespace engine::utf8
