#pragma once
// Characters of UTF-8 text, decoded in one place for every user (layout,
// rich text, input fields, world labels). A well-formed character is the
// shortest encoding of a code point up to U+10FFFF that is no surrogate;
// anything else (a stray continuation byte, a lead byte without all its
// continuation bytes, an overlong form, a surrogate or a value above
// U+10FFFF) is malformed, and each of its bytes counts as one character of
// its own, decoded as U+FFFD. So malformed text never stalls or over-reads,
// and the characters counted are the glyphs drawn.

#include <cstddef>
#include <string_view>

namespace engine::utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

// Decodes the character at text[offset] and moves offset past it; a
// malformed byte gives kReplacement and moves past that byte alone. At or
// past the end: kReplacement, offset unchanged.
char32_t Decode(std::string_view text, std::size_t& offset);
// Length in bytes of the character starting at text[offset] (1 for a
// malformed byte, 0 at the end).
std::size_t CharacterLength(std::string_view text, std::size_t offset);
std::size_t CountCharacters(std::string_view text);
// Byte offset of the character with this index (text.size() past the end).
std::size_t OffsetOfCharacter(std::string_view text, std::size_t index);

}  // namespace engine::utf8
