// The one UTF-8 decoder: code points, character lengths and counts agree on
// well-formed and malformed text.
#include "engine/core/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::utf8 {
namespace {

constexpr char32_t R = kReplacement;

TEST(Utf8Test, WellFormedCharactersDecodeAndEveryMalformedByteIsACharacterOfItsOwn) {
  struct Case {
    const char* what;
    std::string text;
    std::u32string codepoints;
  };
  // A malformed sequence yields one replacement per byte, and decoding resumes at the very next
  // byte. In "\xE2(\xA1" the lead byte finds no continuation and becomes R, the bracket decodes as
  // itself, and the leftover \xA1 is a stray R.
  const Case cases[] = {
      {"empty", "", U""},
      {"ascii", "Az\n", U"Az\n"},
      {"two bytes", "\xC3\xA9t\xC3\xA9", U"\u00E9t\u00E9"},
      {"three bytes", "\xE2\x82\xAC", U"\u20AC"},
      {"four bytes", "\xF0\x9F\x98\x80", U"\U0001F600"},
      {"the last code point", "\xF4\x8F\xBF\xBF", U"\U0010FFFF"},
      {"above the last code point", "\xF4\x90\x80\x80", {R, R, R, R}},
      {"lead byte above F4", "\xF5\x80", {R, R}},
      {"overlong two bytes", "\xC0\xAF", {R, R}},
      {"overlong three bytes", "\xE0\x80\xAF", {R, R, R}},
      {"overlong four bytes", "\xF0\x8F\xBF\xBF", {R, R, R, R}},
      {"surrogate", "\xED\xA0\x80", {R, R, R}},
      {"cut short", "a\xE2\x82", {U'a', R, R}},
      {"four bytes cut short", "\xF0\x9F\x98", {R, R, R}},
      {"continuation missing", "\xC3(", {R, U'('}},
      {"continuation missing in the middle", "\xE2(\xA1", {R, U'(', R}},
      {"stray continuation", "\x80x", {R, U'x'}},
      {"never a UTF-8 byte", "\xFFx", {R, U'x'}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::u32string decoded;
    std::vector<std::size_t> starts;
    // There is no increment here because Decode moves i forward itself. It has to advance by at
    // least one byte on malformed input as well, or the loop would not end.
    for (std::size_t i = 0; i < c.text.size();) {
      starts.push_back(i);
      const std::size_t before = i;
      decoded.push_back(Decode(c.text, i));
      // Decoding and measuring step over the same bytes.
      EXPECT_EQ(i - before, CharacterLength(c.text, before));
    }
    EXPECT_EQ(decoded, c.codepoints);
    EXPECT_EQ(CountCharacters(c.text), c.codepoints.size());
    // Offsets must invert the walk above. For "two bytes" the characters start at 0, 2 and 3, and
    // an index at or past the count gives the size, 5.
    for (std::size_t k = 0; k < starts.size(); ++k)
      EXPECT_EQ(OffsetOfCharacter(c.text, k), starts[k]);
    EXPECT_EQ(OffsetOfCharacter(c.text, starts.size()), c.text.size());
    EXPECT_EQ(OffsetOfCharacter(c.text, starts.size() + 5), c.text.size());
  }
}

TEST(Utf8Test, TheEndIsNoCharacter) {
  const std::string text = "\xC3\xA9";
  std::size_t offset = text.size();
  // At the end Decode returns the same value as for a bad byte and leaves the offset alone, so
  // callers must test the offset, not the result, to know when to stop.
  EXPECT_EQ(Decode(text, offset), kReplacement);
  EXPECT_EQ(offset, text.size());
  EXPECT_EQ(CharacterLength(text, text.size()), 0u);
  EXPECT_EQ(CharacterLength(text, 99), 0u);
}

}  // namespace
}  // namespace engine::utf8
