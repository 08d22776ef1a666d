/*
 * Splits UTF-8 text into characters by lead byte. CountCharacters and OffsetOfCharacter both
 * advance by CharacterLength, so their indices agree on malformed text too.
 */
#include "engine/ui/utf8.h"

namespace engine::utf8 {

std::size_t CharacterLength(std::string_view text, std::size_t offset) {
  if (offset >= text.size()) return 0;
  const auto lead = static_cast<unsigned char>(text[offset]);
  std::size_t length = 1;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
  } else {
    return 1;
  }
  // A sequence cut off by the end counts byte by byte: a final E2 82 is two characters.
  if (offset + length > text.size()) return 1;
  for (std::size_t i = 1; i < length; ++i) {
    if ((static_cast<unsigned char>(text[offset + i]) & 0xC0) != 0x80) return 1;
  }
  return length;
}

std::size_t CountCharacters(std::string_view text) {
  std::size_t count = 0;
  // Terminates because the length is at least 1 while i is inside the text.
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
