#pragma once
// Rich-text markup of UI texts. Recognised tags:
//   <color=#RRGGBB>, <color=#RRGGBBAA>, <color=#RGB>, <color=red>,
//   <color="red">, the short form <#RRGGBB>, closed by </color> (nested
//   colours return to the outer one);
//   <sprite=3>, <sprite index=3>, <sprite name="coin">, <sprite="atlas"
//   name="coin">: an inline sprite that counts as one character.
// Tag names are not case-sensitive. Anything else between < and >, and a <
// without a closing >, is shown as it stands.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace engine {

struct TextRun {
  enum class Kind { Text, Sprite };
  Kind kind = Kind::Text;
  std::string text;               // the characters of a text run (UTF-8, no tags)
  std::optional<Color> tagColor;  // the colour tag in force, if any
  std::string spriteName;         // a sprite run named by name...
  int spriteIndex = -1;           // ...or by index
  int firstCharacter = 0;         // index of its first character in the whole text
  int characterCount = 0;         // characters in the run (a sprite is one)

  friend bool operator==(const TextRun&, const TextRun&) = default;
};

// Splits source into runs and the plain text (text runs only, no sprites).
// Without richText the whole source is one text run. charactersBefore, when
// given, receives source.size() + 1 entries: the number of characters before
// each byte of the source.
void ParseRichText(std::string_view source, bool richText, std::vector<TextRun>& runs,
                   std::string& plain, std::vector<int>* charactersBefore = nullptr);

// A colour value of a colour tag: "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or
// one of black, blue, green, orange, purple, red, white, yellow.
std::optional<Color> ParseTagColor(std::string_view value);

}  // namespace engine
