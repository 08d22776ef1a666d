/*
 * Turns marked-up text into runs of equally coloured characters and sprites, along with the plain
 * text. ParseRichText walks the source once and offers each closed <...> to Parser::Tag, which
 * either consumes it by changing the colour stack or adding a sprite, or refuses it. A refused tag
 * is not an error: its '<' becomes an ordinary character and scanning goes on right after it. The
 * parser's count ties everything together, as it numbers the characters across text and sprites.
 */
#include "engine/ui/rich_text.h"

#include <cctype>
#include <charconv>

#include "engine/core/utf8.h"

namespace engine {

namespace {

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // The cast is needed because std::tolower is undefined for negative char values, which UTF-8
    // bytes can be.
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && EqualsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

std::string_view Unquote(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

std::optional<int> ParseIndex(std::string_view value) {
  int index = 0;
  const char* end = value.data() + value.size();
  auto [ptr, ec] = std::from_chars(value.data(), end, index);
  // The whole value must be a number: "3x", an empty value and an overflow fail. Negatives are
  // refused too, which leaves -1 free to mean no index in Sprite.
  if (ec != std::errc() || ptr != end || index < 0) return std::nullopt;
  return index;
}

// Splits "key=value key2="quoted value"" into attributes; false when
// malformed.
template <typename F>
bool ForEachAttribute(std::string_view text, F&& visit) {
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && text[i] == ' ') ++i;
    if (i >= text.size()) break;
    const std::size_t keyStart = i;
    while (i < text.size() && text[i] != '=' && text[i] != ' ') ++i;
    const std::string_view key = text.substr(keyStart, i - keyStart);
    // No space is allowed before the '=', so "name = x" is malformed, while "name=" passes an
    // empty value.
    if (i >= text.size() || text[i] != '=' || key.empty()) return false;
    ++i;
    std::size_t valueStart = i;
    if (i < text.size() && (text[i] == '"' || text[i] == '\'')) {
      const char quote = text[i];
      const std::size_t close = text.find(quote, i + 1);
      if (close == std::string_view::npos) return false;
      i = close + 1;
    } else {
      while (i < text.size() && text[i] != ' ') ++i;
    }
    if (!visit(key, Unquote(text.substr(valueStart, i - valueStart)))) return false;
  }
  return true;
}

// State of one parse. It writes straight into the caller's runs and plain text, which have to
// outlive it.
struct Parser {
  std::vector<TextRun>& runs;
  std::string& plain;
  std::vector<std::optional<Color>> colors;  // the colour tags in force
  int count = 0;

  std::optional<Color> CurrentColor() const {
    return colors.empty() ? std::nullopt : colors.back();
  }

  void AddCharacters(std::string_view chars) {
    const std::optional<Color> color = CurrentColor();
    // Runs are split here and not by the tags, so "ab<color=red></color>cd" stays one run. An
    // empty colour means no tag is in force, which differs from a tag that sets white.
    if (runs.empty() || runs.back().kind != TextRun::Kind::Text || runs.back().tagColor != color) {
      TextRun run;
      run.tagColor = color;
      run.firstCharacter = count;
      runs.push_back(std::move(run));
    }
    runs.back().text.append(chars);
    runs.back().characterCount += 1;
    plain.append(chars);
    ++count;
  }

  // rest is what follows the word "sprite". Nothing is added until all of it has parsed, so a
  // refused tag leaves runs and count as they were.
  bool Sprite(std::string_view rest) {
    std::string name;
    int index = -1;
    std::string_view attributes = rest;
    if (!rest.empty() && rest.front() == '=') {
      // <sprite=3> or <sprite="atlas" ...>
      std::size_t end = 1;
      if (end < rest.size() && (rest[end] == '"' || rest[end] == '\'')) {
        const std::size_t close = rest.find(rest[end], end + 1);
        if (close == std::string_view::npos) return false;
        end = close + 1;
      } else {
        while (end < rest.size() && rest[end] != ' ') ++end;
      }
      const std::string_view value = rest.substr(1, end - 1);
      if (value.empty()) return false;
      // A quoted value is checked for its closing quote but not stored; such a tag still needs a
      // name or index attribute. An unquoted one must be an index, which a later index attribute
      // overrides.
      if (value.front() != '"' && value.front() != '\'') {
        const std::optional<int> parsed = ParseIndex(value);
        if (!parsed) return false;
        index = *parsed;
      }
      attributes = rest.substr(end);
    } else if (!rest.empty() && rest.front() != ' ') {
      return false;
    }
    const bool ok = ForEachAttribute(attributes, [&](std::string_view key, std::string_view value) {
      if (EqualsIgnoreCase(key, "name")) {
        name = std::string(value);
      } else if (EqualsIgnoreCase(key, "index")) {
        const std::optional<int> parsed = ParseIndex(value);
        if (!parsed) return false;
        index = *parsed;
      }
      return true;  // other attributes (tint, colour) are accepted and ignored
    });
    if (!ok || (name.empty() && index < 0)) return false;
    TextRun run;
    run.kind = TextRun::Kind::Sprite;
    run.tagColor = CurrentColor();
    run.spriteName = std::move(name);
    run.spriteIndex = index;
    run.firstCharacter = count;
    run.characterCount = 1;
    runs.push_back(std::move(run));
    // A sprite takes one character number but adds nothing to plain, so after a sprite these
    // numbers no longer match positions in plain.
    ++count;
    return true;
  }

  // True when the tag was recognised and consumed.
  bool Tag(std::string_view tag) {
    if (EqualsIgnoreCase(tag, "/color")) {
      // A stray closing tag is still consumed, so it does not show up as text.
      if (!colors.empty()) colors.pop_back();
      return true;
    }
    if (StartsWithIgnoreCase(tag, "color=")) {
      const std::optional<Color> color = ParseTagColor(Unquote(tag.substr(6)));
      // Refusing an unknown colour keeps the tag visible as text and the stack unchanged.
      if (!color) return false;
      colors.push_back(color);
      return true;
    }
    if (!tag.empty() && tag.front() == '#') {
      const std::optional<Color> color = ParseTagColor(tag);
      if (!color) return false;
      colors.push_back(color);
      return true;
    }
    if (StartsWithIgnoreCase(tag, "sprite")) return Sprite(tag.substr(6));
    return false;
  }
};

}  // namespace

std::optional<Color> ParseTagColor(std::string_view value) {
  if (!value.empty() && value.front() == '#') {
    if (value.size() == 4 || value.size() == 5) {
      std::string expanded = "#";
      // Doubles each digit of the short forms: "#f80" becomes "#ff8800", and "#f80c" becomes
      // "#ff8800cc" with alpha.
      for (std::size_t i = 1; i < value.size(); ++i) expanded.append(2, value[i]);
      return Color::FromHex(expanded);
    }
    return Color::FromHex(value);
  }
  struct Named {
    std::string_view name;
    Color color;
  };
  static constexpr Named kNames[] = {
      {"black", {0.0f, 0.0f, 0.0f, 1.0f}},
      {"blue", {0.0f, 0.0f, 1.0f, 1.0f}},
      {"green", {0.0f, 1.0f, 0.0f, 1.0f}},
      {"orange", {1.0f, 128.0f / 255.0f, 0.0f, 1.0f}},
      {"purple", {160.0f / 255.0f, 32.0f / 255.0f, 240.0f / 255.0f, 1.0f}},
      {"red", {1.0f, 0.0f, 0.0f, 1.0f}},
      {"white", {1.0f, 1.0f, 1.0f, 1.0f}},
      {"yellow", {1.0f, 1.0f, 0.0f, 1.0f}},
  };
  for (const Named& n : kNames) {
    if (EqualsIgnoreCase(value, n.name)) return n.color;
  }
  return std::nullopt;
}

void ParseRichText(std::string_view source, bool richText, std::vector<TextRun>& runs,
                   std::string& plain, std::vector<int>* charactersBefore) {
  runs.clear();
  plain.clear();
  // One entry per source byte plus one for the end. For "a<color=red>é", byte 0 holds 0, the tag's
  // bytes 1 to 11 and both bytes of é hold 1, and the end entry 14 holds 2.
  if (charactersBefore) charactersBefore->assign(source.size() + 1, 0);
  Parser parser{runs, plain, {}, 0};
  std::size_t i = 0;
  while (i < source.size()) {
    if (richText && source[i] == '<') {
      // The first '>' ends the tag even inside quotes, so a quoted name containing '>' leaves an
      // unclosed quote and the tag is refused.
      const std::size_t close = source.find('>', i + 1);
      if (close != std::string_view::npos && parser.Tag(source.substr(i + 1, close - i - 1))) {
        if (charactersBefore) {
          for (std::size_t b = i; b <= close; ++b) (*charactersBefore)[b] = parser.count;
        }
        i = close + 1;
        continue;
      }
    }
    const std::size_t length = utf8::CharacterLength(source, i);
    if (charactersBefore) {
      for (std::size_t b = i; b < i + length; ++b) (*charactersBefore)[b] = parser.count;
    }
    parser.AddCharacters(source.substr(i, length));
    i += length;
  }
  if (charactersBefore) (*charactersBefore)[source.size()] = parser.count;
}

}  // namespace engine
