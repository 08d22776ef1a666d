/*
 * Checks rounding and money texts as plain functions, then the helpers that need a live scene:
 * distance search, random jitter, an animated counter and the pointer test against UI objects. The
 * scene tests use the frame fixture and advance time or input by stepping it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/input/input_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "frame/game_utils/game_utils.h"
#include "tests/frame/frame_fixture.h"

namespace frame {
namespace {

// Below 5000 a value is kept. From there it is cut to whole thousands, then millions, then
// billions: 5999 gives 5000 and 1999999 gives 1000000.
TEST(GameUtilsLibrary, RoundDownKeepsSmallValuesAndTruncatesLargeOnes) {
  struct Case {
    std::int64_t in;
    int asInt;
    std::int64_t asLong;
  };
  const Case cases[] = {
      {4999, 4999, 4999},           {5000, 5000, 5000},           {5999, 5000, 5000},
      {999999, 999000, 999000},     {1000000, 1000000, 1000000},  {1999999, 1000000, 1000000},
      {999999999, 999000000, 999000000},
  };
  // The rows all fit into an int, so one table serves both functions; larger values follow for the
  // 64-bit one.
  for (const auto& c : cases) {
    EXPECT_EQ(GameUtils::RoundDownInt(static_cast<int>(c.in)), c.asInt) << c.in;
    EXPECT_EQ(GameUtils::RoundDownLong(c.in), c.asLong) << c.in;
  }
  EXPECT_EQ(GameUtils::RoundDownLong(1999999999), 1000000000);
  EXPECT_EQ(GameUtils::RoundDownLong(999999999999), 999000000000);
  EXPECT_EQ(GameUtils::RoundDownLong(1000000000001), 1000000000001);  // from 10^12 unchanged
}

TEST(GameUtilsLibrary, MoneyTextUsesTheOfflineCashLine) {
  std::string text;
  GameUtils::SetAbbreviatedMoneyText(1500, text);
  EXPECT_EQ(text, "(Offline Cash: <color=green>$1.5K</color>)");
  GameUtils::SetAbbreviatedMoneyText(2000000, text);
  EXPECT_EQ(text, "(Offline Cash: <color=green>$2M</color>)");
  GameUtils::SetAbbreviatedMoneyText(999, text);
  EXPECT_EQ(text, "(Offline Cash: <color=green>$999</color>)");
  // Plain digits with a sign and no grouping marks.
  EXPECT_EQ(GameUtils::FormatInvariant(-1234567), "-1234567");
}

using GameUtilsSceneTest = testing::FrameFixture;

TEST_F(GameUtilsSceneTest, NearestAndFarthestSkipEmptyEntriesAndTheReference) {
  auto& self = Create("Self").transform();
  auto& near = Create("Near").transform();
  auto& far = Create("Far").transform();
  near.SetPosition({1, 0, 0});
  far.SetPosition({0, 0, -5});
  // The reference is in the list on purpose: at distance 0 it would otherwise win every search for
  // the nearest. The others lie 1 and 5 away.
  std::vector<engine::Transform*> list = {nullptr, &far, &self, &near};
  EXPECT_EQ(GameUtils::FindNearestOrFarthest(list, &self, false), engine::Vec3(1, 0, 0));
  EXPECT_EQ(GameUtils::FindNearestOrFarthest(list, &self, true), engine::Vec3(0, 0, -5));
  // An empty list or a missing reference gives the zero vector, which a caller cannot tell from a
  // real find at the origin.
  EXPECT_EQ(GameUtils::FindNearestOrFarthest({}, &self, true), engine::Vec3Zero);
  EXPECT_EQ(GameUtils::FindNearestOrFarthest(list, nullptr, true), engine::Vec3Zero);
}

TEST_F(GameUtilsSceneTest, JitterStaysOnTheGroundPlaneWithinTheRadius) {
  // A fixed seed makes the 50 draws the same in every run.
  engine::Random::InitState(7);
  for (int i = 0; i < 50; ++i) {
    engine::Vec3 p = GameUtils::RandomJitterXZ({10, 2, 10}, 0.5f);
    EXPECT_EQ(p.y, 2.0f);
    EXPECT_LE(std::abs(p.x - 10.0f), 0.5f);
    EXPECT_LE(std::abs(p.z - 10.0f), 0.5f);
  }
}

TEST_F(GameUtilsSceneTest, CountUpClimbsOverTwoSecondsAndEndsExactly) {
  auto& text = Create("Label").AddComponent<engine::Text>();
  GameUtils::CountUpText(text, 10, 1010);
  // The start value is written at once, before any step.
  EXPECT_EQ(text.text(), "10");
  StepSeconds(1.0f);
  int middle = std::stoi(text.text());
  EXPECT_GT(middle, 10);
  EXPECT_LT(middle, 1010);
  // 2.1 s in total, just past the two seconds, and the label holds exactly 1010.
  StepSeconds(1.1f);
  EXPECT_EQ(text.text(), "1010");
}

TEST_F(GameUtilsSceneTest, PointerOverUiCountsOnlyObjectsOnTheUiLayer) {
  engine::Screen::SetSize(720, 1280);
  auto& canvasObject = Create("Canvas");
  canvasObject.AddComponent<engine::RectTransform>();
  canvasObject.AddComponent<engine::CanvasScaler>();
  canvasObject.AddComponent<engine::Canvas>();
  auto& panel = Create("Panel", &canvasObject.transform());
  auto& rect = panel.AddComponent<engine::RectTransform>();
  rect.SetSizeDelta({200, 200});
  panel.AddComponent<engine::Image>();

  auto& input = runtime().Service<engine::InputSystem>();
  // The centre of the 720 by 1280 screen, which the 200 by 200 panel covers; (10, 10) later lies
  // outside it.
  input.PostPointerMove(0, {360, 640});
  // A posted move is taken in during the step, so the query comes after it.
  Step();
  EXPECT_FALSE(GameUtils::IsPointerOverUI());  // on the default layer
  panel.SetLayer(GameUtils::UiLayer);
  // No step is needed here: the layer is read when the question is asked.
  EXPECT_TRUE(GameUtils::IsPointerOverUI());
  input.PostPointerMove(0, {10, 10});
  Step();
  EXPECT_FALSE(GameUtils::IsPointerOverUI());
}

}  // namespace
}  // namespace frame
