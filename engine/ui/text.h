#pragma once
// A label on a canvas. The content may carry rich-text colour and sprite
// tags (see rich_text.h); runs() gives the parsed pieces, parsedText() the
// characters without tags. Colour tags set the colour of their characters;
// the text's own alpha still applies to them, so fading the text fades
// everything in it.
//
// SetNumber and SetText reuse the content's storage: writing a counter every
// frame allocates nothing once the buffer has grown to the longest value
// (a number always fits in the small-string buffer of up to 15 characters).
// The markup is parsed lazily, on the first read of the runs after a change.

#include <climits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text_anchor.h"

namespace engine {

class Text : public Graphic {
 public:
  static constexpr int kAllCharacters = INT_MAX;

  struct Settings {
    std::string text;        // with its rich-text tags
    float fontSize = 36.0f;  // canvas units
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    int maxVisibleCharacters = kAllCharacters;
    bool operator==(const Settings&) const = default;
  };

  Text() = default;
  // Copies the settings (the graphic's too); the copy parses on first read.
  Text(const Text& other);

  // No mutable access: the text and the rich-text flag go through their
  // setters, which mark the parse stale. The graphic's settings are
  // Graphic::settings().
  const Settings& settings() const { return settings_; }

  const std::string& text() const { return settings_.text; }
  void SetText(std::string_view text);
  // Decimal digits of value, with a minus sign when negative.
  void SetNumber(long value);

  float fontSize() const { return settings_.fontSize; }
  void SetFontSize(float size) { settings_.fontSize = size; }
  TextAnchor alignment() const { return settings_.alignment; }
  void SetAlignment(TextAnchor alignment) { settings_.alignment = alignment; }
  bool richText() const { return settings_.richText; }
  void SetRichText(bool value);
  // How many characters are drawn from the start (a typewriter reveals a
  // text by raising it); all of them by default.
  int maxVisibleCharacters() const { return settings_.maxVisibleCharacters; }
  void SetMaxVisibleCharacters(int count) {
    settings_.maxVisibleCharacters = count < 0 ? 0 : count;
  }

  const std::vector<TextRun>& runs() const;
  const std::string& parsedText() const;
  // Characters shown when fully visible (sprites count as one each).
  int characterCount() const;
  int visibleCharacterCount() const;
  // The colour a run is drawn in.
  Color RunColor(const TextRun& run) const;
  // The colour of one character; the text's colour out of range.
  Color CharacterColor(int index) const;

 private:
  void Parse() const;

  Settings settings_;
  mutable bool parsed_ = true;  // the empty text has no runs
  mutable std::vector<TextRun> runs_;
  mutable std::string plain_;
  mutable int characterCount_ = 0;
};

}  // namespace engine
