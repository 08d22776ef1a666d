/*
 * Caches the parse of the marked-up text: setters mark it stale, and the const readers refill it
 * through Parse when needed. References from runs() and parsedText() point into that cache, so a
 * later parse changes what they show.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <charconv>

namespace engine {

Text::Text(const Text& other) : Graphic(other), settings_(other.settings_), parsed_(false) {}

void Text::SetText(std::string_view text) {
  if (text == settings_.text) return;
  settings_.text.assign(text.data(), text.size());
  parsed_ = false;
}

void Text::SetNumber(long value) {
  // A 64-bit long needs at most 20 characters with its sign, so the conversion always fits.
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  SetText(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
}

void Text::SetRichText(bool value) {
  if (value == settings_.richText) return;
  settings_.richText = value;
  parsed_ = false;
}

void Text::Parse() const {
  if (parsed_) return;
  ParseRichText(settings_.text, settings_.richText, runs_, plain_);
  // The last run ends the text: one that starts at 5 with 3 characters makes 8.
  characterCount_ = runs_.empty() ? 0 : runs_.back().firstCharacter + runs_.back().characterCount;
  parsed_ = true;
}

const std::vector<TextRun>& Text::runs() const {
  Parse();
  return runs_;
}

const std::string& Text::parsedText() const {
  Parse();
  return plain_;
}

int Text::characterCount() const {
  Parse();
  return characterCount_;
}

int Text::visibleCharacterCount() const {
  return std::min(characterCount(), settings_.maxVisibleCharacters);
}

Color Text::RunColor(const TextRun& run) const {
  const Color& base = color();
  if (!run.tagColor) return base;
  return {run.tagColor->r, run.tagColor->g, run.tagColor->b, run.tagColor->a * base.a};
}

Color Text::CharacterColor(int index) const {
  const std::vector<TextRun>& all = runs();
  // Finds the first run starting after index, then steps back one. With runs starting at 0 and 5,
  // index 5 lands on the second.
  auto it = std::upper_bound(all.begin(), all.end(), index,
                             [](int i, const TextRun& run) { return i < run.firstCharacter; });
  if (it == all.begin()) return color();
  --it;
  if (index >= it->firstCharacter + it->characterCount) return color();
  return RunColor(*it);
}

}  // namespace engine
