/*
 * Checks how characters in the world are turned into icon positions on a bar 400 units high. The
 * fixture builds the bar and its icon panel; a test then adds a progress bar component to the same
 * object, moves the characters, steps a frame and reads where the icons ended up. The height bar
 * divides the height above a tower's foot by the tower's height, and the race bar divides the
 * distance along an axis by the race's length. Neither fraction is clamped, so icons can leave the
 * bar at both ends, and a length of zero gives 0 and an error in the log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameplay/map/base_map_controller.h"
#include "gameplay/race/height_progress_bar.h"
#include "gameplay/race/pelmo_progress_bar.h"
#include "tests/gameplay/race/race_bar_fixture.h"

namespace gameplay::testing {
namespace {

using engine::Vec3;

class RaceBarsTest : public RaceBarFixture {};

TEST_F(RaceBarsTest, PanelMakesBotIconsAtThePlayersIconAndDrawsThePlayerOnTop) {
  RaceIconPanel* panel = nullptr;
  Build([&] { panel = &MakePanel(); });
  panel->SpawnIcons(3);
  ASSERT_EQ(panel->m_icons.size(), 3u);
  ASSERT_EQ(panel->m_raceImages.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    // New icons start where the player's icon stands, at x 30 in this fixture, until a bar moves
    // them.
    EXPECT_EQ(At(panel->m_icons[i]), engine::Vec2(30.0f, 0.0f));
    ASSERT_NE(panel->m_raceImages[i].Get(), nullptr);
    EXPECT_EQ(panel->m_raceImages[i]->gameObject().name(), "Face");
  }
  // Later siblings are drawn over earlier ones. The three bot icons take places 0 to 2, so the
  // player's icon has to be last, at 3.
  EXPECT_EQ(panel->m_playerIcon->transform().GetSiblingIndex(), 3);
  ASSERT_NE(panel->m_playerRaceImage.Get(), nullptr);
  // The panel looks up the player's face too, and it must be the one below the player's own icon
  // and not one from a bot's.
  EXPECT_EQ(&panel->m_playerRaceImage->transform().parent()->gameObject(),
            &panel->m_playerIcon->gameObject());
}

// The icon heights follow from (y - 1) / trussHeight * 400, as the tower stands on y = 1. The text
// belongs to the player: 3 units up a tower of 6 reads 6000 m, 9 units read 18000 m. Below the
// foot it stops at 0 m, although the icon goes on down to -200.
struct HeightCase {
  const char* name;
  float trussHeight;
  float playerY;
  float botY;
  float playerIconY;
  float botIconY;
  const char* text;
};

TEST_F(RaceBarsTest, HeightBarPlacesIconsByHeightOverTheTowerUnclamped) {
  // A tower 6 high standing on y = 1; the bar is 400 long.
  const std::vector<HeightCase> cases = {
      {"at the foot", 6.0f, 1.0f, 1.0f, 0.0f, 0.0f, "0 m"},
      {"half way, bot at the top", 6.0f, 4.0f, 7.0f, 200.0f, 400.0f, "6000 m"},
      {"below the foot", 6.0f, -2.0f, 0.0f, -200.0f, -400.0f / 6.0f, "0 m"},
      {"above the top", 6.0f, 10.0f, 13.0f, 600.0f, 800.0f, "18000 m"},
      {"a tower of no height", 0.0f, 4.0f, 7.0f, 0.0f, 0.0f, "0 m"},
  };
  for (const HeightCase& c : cases) {
    // Each case starts from an empty runtime. A bot left over from the case before could bring a
    // second icon, and exactly one is expected.
    RestartRuntime();
    HeightProgressBar* bar = nullptr;
    engine::CharacterMotor* player = nullptr;
    Climber* bot = nullptr;
    Build([&] {
      // Neither character is handed to the bar, which finds them in the scene by itself.
      player = &MakePlayer();
      bot = &MakeBot<Climber>("Bot");
      engine::GameObject& tower = Create("Tower");
      tower.transform().SetPosition({0.0f, 1.0f, 0.0f});
      engine::Text& text = frame::UiBuild::Label("Height", Create("HeightParent").transform(),
                                                 frame::UiBuild::kCentre, {0, 0}, {100, 40}, "");
      RaceIconPanel& panel = MakePanel();
      bar = &panel.gameObject().AddComponentWith<HeightProgressBar>([&](HeightProgressBar& b) {
        b.m_iconParent = engine::Ref<engine::RectTransform>(bar_);
        b.m_truss = engine::Ref<engine::GameObject>(&tower);
        b.m_trussHeight = c.trussHeight;
        b.m_playerHeight = engine::Ref<engine::Text>(&text);
      });
    });
    ASSERT_EQ(bar->m_botIcons.size(), 1u) << c.name;
    // The characters move after the bar has been set up, so the step has to carry their new
    // heights to the icons.
    Place(*player, {0.0f, c.playerY, 0.0f});
    // The 3 to the side must not show: the bar puts its icons at the fixed kIconX, whatever the
    // character's x.
    Place(*bot, {3.0f, c.botY, 0.0f});
    Step();
    EXPECT_EQ(At(bar->m_playerIcon).x, HeightProgressBar::kIconX) << c.name;
    EXPECT_NEAR(At(bar->m_playerIcon).y, c.playerIconY, 1e-3f) << c.name;
    EXPECT_EQ(At(bar->m_botIcons[0]).x, HeightProgressBar::kIconX) << c.name;
    // For the bot below the foot: (0 - 1) / 6 * 400 is about -66.7.
    EXPECT_NEAR(At(bar->m_botIcons[0]).y, c.botIconY, 1e-3f) << c.name;
    EXPECT_EQ(bar->m_playerHeight->text(), c.text) << c.name;
    // Compared both ways: the error has to appear for the tower of no height and to be absent for
    // the four that are 6 high.
    EXPECT_EQ(logs_.Contains(engine::LogLevel::Error, "tower height 0 is not positive"),
              c.trussHeight <= 0.0f)
        << c.name;
  }
}

TEST_F(RaceBarsTest, HeightBarWithoutAPlayerLeavesThePlayersIconWhereItIs) {
  HeightProgressBar* bar = nullptr;
  Climber* bot = nullptr;
  Build([&] {
    bot = &MakeBot<Climber>("Bot");
    RaceIconPanel& panel = MakePanel();
    bar = &panel.gameObject().AddComponentWith<HeightProgressBar>([&](HeightProgressBar& b) {
      b.m_iconParent = engine::Ref<engine::RectTransform>(bar_);
      // No tower is set, and heights then count from y = 0: the bot at 2 of 4 stands half way, at
      // 200.
      b.m_trussHeight = 4.0f;
    });
  });
  Place(*bot, {0.0f, 2.0f, 0.0f});
  Step(3);
  // Without a player the icon is not touched at all, so even its x stays 30 and does not become
  // kIconX.
  EXPECT_EQ(At(bar->m_playerIcon), engine::Vec2(30.0f, 0.0f));
  EXPECT_NEAR(At(bar->m_botIcons[0]).y, 200.0f, 1e-3f);
}

// The position is given to the player and the bot alike, so both icons must show the same
// progress.
struct AxisCase {
  const char* name;
  Pelmo_Axis axis;
  Vec3 player;
  float progress;
};

TEST_F(RaceBarsTest, ProgressBarMeasuresAlongItsAxisFromTheStartOrOnNegativeAxesFromTheEnd) {
  // The race runs from (20, 0, -10) to (20, 0, 24): 34 long along z; along x
  // the same 34 from x = 20.
  const Vec3 start{20.0f, 0.0f, -10.0f};
  const Vec3 end{20.0f, 0.0f, 24.0f};
  // Positive axes measure from the start: z 41 gives (41 + 10) / 34 = 1.5. Negative axes measure
  // from the end but still grow with the coordinate: the same z gives (41 - 24) / 34 = 0.5, and
  // the start gives -1.
  const std::vector<AxisCase> cases = {
      {"Z at the start", Pelmo_Axis::Z, start, 0.0f},
      {"Z at the end", Pelmo_Axis::Z, end, 1.0f},
      {"Z before the start", Pelmo_Axis::Z, {20.0f, 0.0f, -27.0f}, -0.5f},
      {"Z past the end", Pelmo_Axis::Z, {20.0f, 0.0f, 41.0f}, 1.5f},
      {"NegZ at the end", Pelmo_Axis::NegZ, end, 0.0f},
      {"NegZ at the start", Pelmo_Axis::NegZ, start, -1.0f},
      {"NegZ past the end", Pelmo_Axis::NegZ, {20.0f, 0.0f, 41.0f}, 0.5f},
      {"X at the start", Pelmo_Axis::X, {20.0f, 0.0f, 5.0f}, 0.0f},
      {"X a length on", Pelmo_Axis::X, {54.0f, 0.0f, 5.0f}, 1.0f},
      {"NegX at the end's x", Pelmo_Axis::NegX, {20.0f, 0.0f, 5.0f}, 0.0f},
      {"Y half way up", Pelmo_Axis::Y, {0.0f, 17.0f, 0.0f}, 0.5f},
  };
  for (const AxisCase& c : cases) {
    RestartRuntime();
    Pelmo_ProgressBar* bar = nullptr;
    engine::CharacterMotor* player = nullptr;
    Pelmo_BotAI* bot = nullptr;
    Build([&] {
      player = &MakePlayer();
      bot = &MakeBot<Pelmo_BotAI>("Racer");
      auto& map = Create("Map").AddComponent<BaseMapController>();
      // Unlike the height bar, this one takes its bots from the map controller's list.
      map.ais.emplace_back(bot);
      engine::GameObject& from = Create("Start");
      from.transform().SetPosition(start);
      engine::GameObject& to = Create("End");
      to.transform().SetPosition(end);
      RaceIconPanel& panel = MakePanel();
      bar = &panel.gameObject().AddComponentWith<Pelmo_ProgressBar>([&](Pelmo_ProgressBar& b) {
        b.m_iconParent = engine::Ref<engine::RectTransform>(bar_);
        // The length is a setting of its own and is not worked out from the two markers. That is
        // why the x cases have a scale at all, with start and end both at x 20.
        b.raceLength = 34.0f;
        b.mapController = engine::Ref<BaseMapController>(&map);
        b.mapStart = engine::Ref<engine::GameObject>(&from);
        b.mapEnd = engine::Ref<engine::GameObject>(&to);
        b.axis = c.axis;
      });
    });
    Place(*player, c.player);
    Place(*bot, c.player);
    Step();
    ASSERT_EQ(bar->m_botIcons.size(), 1u) << c.name;
    EXPECT_NEAR(bar->ProgressOf(c.player), c.progress, 1e-5f) << c.name;
    // The icons keep their x.
    EXPECT_EQ(At(bar->m_playerIcon).x, 30.0f) << c.name;
    // Progress times 400, with no limit: 1.5 puts the icon at 600, and -1 at -400.
    EXPECT_NEAR(At(bar->m_playerIcon).y, c.progress * kBarHeight, 1e-3f) << c.name;
    EXPECT_EQ(At(bar->m_botIcons[0]).x, 30.0f) << c.name;
    EXPECT_NEAR(At(bar->m_botIcons[0]).y, c.progress * kBarHeight, 1e-3f) << c.name;
  }
}

// Records what the bar passes to its OnProgress hook, which is the player's progress and not that
// of the bots.
class ReportingBar : public Pelmo_ProgressBar {
 public:
  void OnProgress(float progress) override { reported.push_back(progress); }
  std::vector<float> reported;
};

TEST_F(RaceBarsTest, ProgressBarOfNoLengthReportsZeroAndSkipsBotsThatAreGone) {
  ReportingBar* bar = nullptr;
  engine::CharacterMotor* player = nullptr;
  Pelmo_BotAI* stays = nullptr;
  Pelmo_BotAI* leaves = nullptr;
  Build([&] {
    player = &MakePlayer();
    stays = &MakeBot<Pelmo_BotAI>("Stays");
    leaves = &MakeBot<Pelmo_BotAI>("Leaves");
    auto& map = Create("Map").AddComponent<BaseMapController>();
    // The bot that will go comes first, so an icon list that closed up after it would show the
    // other bot's position at index 0.
    map.ais = {engine::Ref<Pelmo_BotAI>(leaves), engine::Ref<Pelmo_BotAI>(stays)};
    RaceIconPanel& panel = MakePanel();
    bar = &panel.gameObject().AddComponentWith<ReportingBar>([&](ReportingBar& b) {
      b.m_iconParent = engine::Ref<engine::RectTransform>(bar_);
      // With no length there is nothing to divide by. The player at z 12 must then be reported as
      // 0, with its icon at the foot.
      b.raceLength = 0.0f;
      b.mapController = engine::Ref<BaseMapController>(&map);
    });
  });
  Place(*player, {0.0f, 0.0f, 12.0f});
  Step();
  EXPECT_TRUE(logs_.Contains(engine::LogLevel::Error, "race length 0 is not positive"));
  ASSERT_FALSE(bar->reported.empty());
  EXPECT_EQ(bar->reported.back(), 0.0f);
  EXPECT_EQ(At(bar->m_playerIcon).y, 0.0f);

  // With a length, a bot that is gone leaves its icon where it was.
  bar->raceLength = 10.0f;
  // Called by hand, because the bar has already been started with the length of 0.
  bar->Start();
  runtime().Destroy(leaves->gameObject());
  Place(*stays, {0.0f, 0.0f, 5.0f});
  Step(2);
  EXPECT_EQ(At(bar->m_botIcons[0]).y, 0.0f);
  // The remaining bot keeps icon 1: 5 / 10 * 400 = 200, measured from z = 0 as no start marker is
  // set.
  EXPECT_NEAR(At(bar->m_botIcons[1]).y, 200.0f, 1e-3f);
  // 12 / 10: past the end, and reported without a limit.
  EXPECT_NEAR(bar->reported.back(), 1.2f, 1e-5f);
}

}  // namespace
}  // namespace gameplay::testing
