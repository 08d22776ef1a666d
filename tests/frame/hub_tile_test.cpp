// The home screen's tiles. As the UI dump places them on the screen, at the
// reference size and on narrower phones, every tile is on the screen, its
// icon, name, badges and coming-soon mark stay inside it and clear of each
// other, and the name's box holds two lines of its type. The icon is the
// game's art when the data folder has it, else its colour and initials.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/screen.h"
#include "engine/data/data_assets.h"
#include "engine/ui/ui_dump.h"
#include "frame/hub/tile_look.h"
#include "frame/hub/ui_home.h"
#include "tests/frame/hub_fixture.h"

namespace frame {
namespace {

using testing::Game;
using testing::MakeList;

struct Box {
  int x = 0, y = 0, w = 0, h = 0;
};

// "<path> ... @x,y wxh" lines of the dump under the tiles, by path.
std::map<std::string, Box> TileBoxes(const std::string& dump) {
  std::map<std::string, Box> out;
  const std::regex line("^(\\S*/Tiles/\\S+)[^\\n]* @(-?\\d+),(-?\\d+) (\\d+)x(\\d+)$");
  std::istringstream in(dump);
  std::string text;
  while (std::getline(in, text)) {
    std::smatch m;
    if (std::regex_match(text, m, line)) {
      out[m[1]] = {std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4]), std::stoi(m[5])};
    }
  }
  return out;
}

// Whole pixels of rounding are allowed at shared edges.
bool Overlap(const Box& a, const Box& b) {
  const int w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
  const int h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
  return w > 1 && h > 1;
}

bool Inside(const Box& inner, const Box& outer) {
  return inner.x >= outer.x - 1 && inner.y >= outer.y - 1 &&
         inner.x + inner.w <= outer.x + outer.w + 1 && inner.y + inner.h <= outer.y + outer.h + 1;
}

struct ScreenSize {
  const char* name;
  int width;
  int height;
};

class HubTileLayoutTest : public testing::HubFixture,
                          public ::testing::WithParamInterface<ScreenSize> {};

TEST_P(HubTileLayoutTest, TilePartsStayInsideTheTileAndClearOfEachOther) {
  engine::Screen::SetSize(GetParam().width, GetParam().height);
  // Open and locked tiles, with names of one, two and three words.
  list_ = MakeList({Game("Climb", "A"), Game("Escape the Logs", "B", true),
                    Game("Find the Brainrot", "C"), Game("Tsunami Brainrot", "D"),
                    Game("Pizzeria Escape", "E", true), Game("67", "F", true)});
  EnterHub();
  Step();
  const std::map<std::string, Box> boxes = TileBoxes(engine::UiDump::VisibleTree());

  const char* parts[] = {
      "Icon", "Name", "ComingSoon", "Badges/Online", "Badges/Row/MostPlayed", "Badges/Row/New"};
  for (int i = 0; i < 6; ++i) {
    const std::string tilePath = TilePath(i);
    SCOPED_TRACE(tilePath);
    ASSERT_TRUE(boxes.count(tilePath));
    const Box tile = boxes.at(tilePath);
    EXPECT_GE(tile.x, 0) << "the tile is cut off at the screen's left";
    EXPECT_LE(tile.x + tile.w, GetParam().width) << "the tile is cut off at the screen's right";
    std::vector<std::pair<std::string, Box>> shown;
    for (const char* part : parts) {
      auto it = boxes.find(tilePath + "/" + part);
      if (it != boxes.end()) shown.emplace_back(part, it->second);
    }
    const bool locked = i == 1 || i == 4 || i == 5;
    ASSERT_EQ(boxes.count(tilePath + "/ComingSoon"), locked ? 1u : 0u);
    ASSERT_TRUE(boxes.count(tilePath + "/Icon"));
    ASSERT_TRUE(boxes.count(tilePath + "/Name"));
    if (!locked) {
      ASSERT_TRUE(boxes.count(tilePath + "/Badges/Online"));
    }

    for (std::size_t a = 0; a < shown.size(); ++a) {
      EXPECT_TRUE(Inside(shown[a].second, tile)) << shown[a].first;
      for (std::size_t b = a + 1; b < shown.size(); ++b) {
        EXPECT_FALSE(Overlap(shown[a].second, shown[b].second))
            << shown[a].first << " and " << shown[b].first;
      }
    }
    // Two lines of the name's type (lines are about 1.17 of its size), in
    // screen pixels as the canvas scales the 220-unit tile.
    const float scale = static_cast<float>(tile.w) / 220.0f;
    const float fontSize =
        hub().uiHome->tiles()[static_cast<std::size_t>(i)]->gameNameText->fontSize();
    EXPECT_GE(static_cast<float>(boxes.at(tilePath + "/Name").h), 2.0f * 1.17f * fontSize * scale);
  }
}

class HubTileIconTest : public testing::HubFixture {};

TEST_F(HubTileIconTest, TheIconIsTheGamesArtWhenTheDataFolderHasIt) {
  const std::string previousRoot = engine::DataAssets::Root();
  std::filesystem::create_directories(dataDir_.File("art"));
  // The hub only asks whether the file is there; the window reads it.
  std::ofstream(dataDir_.File("art/icon_drawn.png")) << "png";
  engine::DataAssets::SetRoot(dataDir_.path());
  MiniGameData drawn = Game("Drawn Game", "A");
  drawn.gameIcon = "icon_drawn";
  MiniGameData plain = Game("Plain Game", "B");
  plain.gameIcon = "icon_plain";  // no file
  list_ = MakeList({drawn, plain});
  EnterHub();
  engine::DataAssets::SetRoot(previousRoot);

  const MiniGameButton& withArt = *hub().uiHome->tiles()[0];
  EXPECT_EQ(withArt.gameIconImage->sprite(), "icon_drawn");
  EXPECT_FALSE(withArt.gameInitialsText->gameObject().activeSelf());

  const MiniGameButton& without = *hub().uiHome->tiles()[1];
  EXPECT_FALSE(without.gameIconImage->hasSprite());
  EXPECT_EQ(without.gameIconImage->color(), TileColor("Plain Game"));
  EXPECT_TRUE(without.gameInitialsText->gameObject().activeSelf());
  EXPECT_EQ(without.gameInitialsText->text(), "PG");
}

INSTANTIATE_TEST_SUITE_P(Screens, HubTileLayoutTest,
                         ::testing::Values(ScreenSize{"Reference", 720, 1280},
                                           ScreenSize{"NarrowPhone", 720, 1560},
                                           ScreenSize{"TallPhone", 1080, 2400}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace frame
