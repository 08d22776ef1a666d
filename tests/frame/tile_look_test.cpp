/*
 * Checks how a game's name alone gives its tile a look: short initials and a background colour.
 * Both are computed from the text, so equal names must give equal results.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

#include "frame/hub/tile_look.h"

namespace frame {
namespace {

// Up to two words give a letter each, in upper case; "the" is skipped and a number standing alone
// is kept whole. An accented first letter keeps both of its UTF-8 bytes. Its expected literal is
// split because a hex escape would otherwise take in the F.
TEST(TileLookTest, InitialsComeFromTheNamesMainWords) {
  const std::pair<const char*, const char*> cases[] = {
      {"Climb", "C"},
      {"Tsunami Run", "TR"},
      {"Escape the Logs", "EL"},
      {"Find the Brainrot", "FB"},
      {"67", "67"},
      {"2048 Merge", "2M"},
      {"lava floor", "LF"},
      {"  Dig!  ", "D"},
      {"", ""},
      {"--", ""},
      {"\xC3\x89t\xC3\xA9 Fun",
       "\xC3\x89"
       "F"},
  };
  for (const auto& [name, initials] : cases) {
    EXPECT_EQ(TileInitials(name), initials) << name;
  }
}

TEST(TileLookTest, ColoursAreStablePerNameAndVaryAcrossTheList) {
  const char* names[] = {"Climb",
                         "67",
                         "Tsunami Run",
                         "Tsunami Brainrot",
                         "Escape the Logs",
                         "Lucky Block",
                         "Dig",
                         "Lava Floor",
                         "Tsunami Floor",
                         "School Run",
                         "Find the Brainrot",
                         "Punch Wall",
                         "Slide",
                         "School Escape",
                         "Pizzeria Escape"};
  std::set<std::tuple<float, float, float>> distinct;
  for (const char* name : names) {
    const engine::Color c = TileColor(name);
    // Passing a separate std::string copy shows that the colour depends on the characters and not
    // on the pointer.
    EXPECT_EQ(c, TileColor(std::string(name))) << name;
    EXPECT_EQ(c.a, 1.0f);
    distinct.insert({c.r, c.g, c.b});
  }
  // Fifteen games over a palette of twelve: most tiles differ.
  EXPECT_GE(distinct.size(), 7u);
}

}  // namespace
}  // namespace frame
