#pragma once
// Characters of UTF-8 text. A byte that does not start a well-formed
// sequence counts as one character of its own, so malformed text never
// stalls or over-reads.

#include <cstddef>
#include <string_view>

namespace engine::utf8 {

// Length in bytes of the character starting at text[offset] (1 for a
// malformed byte, 0 at the end).
std::size_t CharacterLength(std::string_view text, std::size_t offset);
std::size_t CountCharacters(std::string_view text);
// Byte offset of the character with this index (text.size() past the end).
std::size_t OffsetOfCharacter(std::string_view text, std::size_t index);

}  // namespace engine::utf8
