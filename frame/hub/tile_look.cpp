/*
 * Turns a game's name into a tile colour and a short text, from the name alone and with no state
 * kept between calls. TileColor hashes the name's bytes into an index of a fixed palette.
 * TileInitials cuts the name into words, drops those that start in lower case when others remain,
 * and joins the first characters of the first two left. Names are read as UTF-8, so a multi-byte
 * character counts as part of a word.
 */
#include "frame/hub/tile_look.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <vector>

#include "engine/core/utf8.h"

namespace frame {
namespace {

// The index is the hash modulo the palette's size, so adding, removing or moving a colour changes
// the look of existing tiles.
constexpr std::array<engine::Color, 12> kTilePalette{{
    {0.91f, 0.30f, 0.24f, 1.0f},  // red
    {0.95f, 0.55f, 0.15f, 1.0f},  // orange
    {0.96f, 0.77f, 0.19f, 1.0f},  // yellow
    {0.55f, 0.78f, 0.25f, 1.0f},  // lime
    {0.18f, 0.70f, 0.45f, 1.0f},  // green
    {0.10f, 0.70f, 0.72f, 1.0f},  // teal
    {0.98f, 0.50f, 0.45f, 1.0f},  // coral
    {0.42f, 0.22f, 0.62f, 1.0f},  // plum
    {0.55f, 0.35f, 0.85f, 1.0f},  // violet
    {0.85f, 0.35f, 0.70f, 1.0f},  // pink
    {0.60f, 0.42f, 0.30f, 1.0f},  // brown
    {0.40f, 0.48f, 0.55f, 1.0f},  // slate
}};

// FNV-1a, then mixed so that the low bits spread: stable across runs and
// platforms.
std::uint32_t NameHash(std::string_view text) {
  std::uint32_t h = 2166136261u;
  for (unsigned char c : text) {
    h ^= c;
    h *= 16777619u;
  }
  h ^= h >> 16;
  h *= 0x85ebca6bu;
  h ^= h >> 13;
  h *= 0xc2b2ae35u;
  h ^= h >> 16;
  return h;
}

bool IsAsciiDigit(unsigned char c) {
  return c >= '0' && c <= '9';
}

// The first character of a word, upper-cased when it is a plain letter.
std::string FirstCharacter(std::string_view word) {
  const std::size_t length = engine::utf8::CharacterLength(word, 0);
  if (length == 1) return std::string(1, static_cast<char>(std::toupper(word[0])));
  return std::string(word.substr(0, length));
}

}  // namespace

engine::Color TileColor(std::string_view gameName) {
  return kTilePalette[NameHash(gameName) % kTilePalette.size()];
}

std::string TileInitials(std::string_view gameName) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < gameName.size()) {
    while (i < gameName.size() && !std::isalnum(static_cast<unsigned char>(gameName[i])) &&
           static_cast<unsigned char>(gameName[i]) < 0x80) {
      ++i;
    }
    const std::size_t start = i;
    // Bytes from 0x80 up belong to UTF-8 sequences and count as letters here, as in the skip loop
    // above, so an accented character does not end a word.
    while (i < gameName.size() && (std::isalnum(static_cast<unsigned char>(gameName[i])) ||
                                   static_cast<unsigned char>(gameName[i]) >= 0x80)) {
      ++i;
    }
    if (i > start) words.push_back(gameName.substr(start, i - start));
  }
  if (words.empty()) return {};
  if (words.size() == 1) {
    const std::string_view word = words.front();
    if (IsAsciiDigit(static_cast<unsigned char>(word[0]))) {
      std::size_t digits = 1;
      // At most two digits are kept: "2048" gives "20", and "7up" gives "7".
      if (word.size() > 1 && IsAsciiDigit(static_cast<unsigned char>(word[1]))) digits = 2;
      return std::string(word.substr(0, digits));
    }
    return FirstCharacter(word);
  }
  // Small lower-case words ("the", "of") are passed over when others remain.
  std::vector<std::string_view> main;
  for (std::string_view w : words) {
    const auto c = static_cast<unsigned char>(w[0]);
    if (std::isupper(c) || IsAsciiDigit(c) || c >= 0x80) main.push_back(w);
  }
  // "tower of doom" has no such word, so all three come back and the result is "TO".
  if (main.empty()) main = words;
  std::string out = FirstCharacter(main[0]);
  if (main.size() > 1) out += FirstCharacter(main[1]);
  return out;
}

}  // namespace frame
