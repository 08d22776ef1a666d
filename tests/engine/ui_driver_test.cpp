/*
 * Drives the UI the way a UI script would, by naming a widget by path or by its label and tapping
 * it. The tap goes through hit testing at the widget's place on screen, so it can land on
 * something else. TapResult therefore keeps apart whether the widget was found, what was hit and
 * whether the tap reached its target. The tests compare those answers with click counters and with
 * the log lines for taps that went wrong.
 */
#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/ui_driver.h"
#include "tests/engine/ui_fixture.h"

namespace engine::testing {
namespace {

// The pointers stay null until BuildHome() has run, so a test that uses them has to call it first.
class UiDriverTest : public UiFixture {
 protected:
  // Canvas/Home/PlayButton ("Play") and Canvas/Home/ShopButton ("Shop").
  void BuildHome() {
    Canvas& canvas = MakeCanvas();
    RectTransform& home = MakeRect("Home", canvas, {0, 0}, {720, 1280});
    // The buttons cover y from -260 to -140 and from -460 to -340, so a tap on the centre of one
    // cannot touch the other.
    play_ = &MakeButton("PlayButton", home, {0, -200}, {300, 120}, "Play");
    shop_ = &MakeButton("ShopButton", home, {0, -400}, {300, 120}, "Shop");
    play_->onClick().Subscribe([this] { ++plays_; });
    shop_->onClick().Subscribe([this] { ++shops_; });
    canvas_ = &canvas;
  }
  Canvas* canvas_ = nullptr;
  Button* play_ = nullptr;
  Button* shop_ = nullptr;
  int plays_ = 0;
  int shops_ = 0;
};

TEST_F(UiDriverTest, TapsAWidgetByPathOrByLabel) {
  BuildHome();
  const TapResult byPath = UiDriver::Tap("Canvas/Home/PlayButton");
  EXPECT_TRUE(byPath.reached());
  EXPECT_EQ(byPath.clicked.Get(), &play_->gameObject());
  EXPECT_EQ(plays_, 1);

  const TapResult byLabel = UiDriver::TapLabel("Shop");
  // The result converts to bool, which makes a plain tap easy to assert.
  EXPECT_TRUE(byLabel);
  // The text belongs to a child object, but the target is the button that owns it.
  EXPECT_EQ(byLabel.target.Get(), &shop_->gameObject());
  EXPECT_EQ(shops_, 1);
  EXPECT_EQ(plays_, 1);

  // Tapping the label object by its path reaches its button too.
  EXPECT_TRUE(UiDriver::Tap("Canvas/Home/PlayButton/Label"));
  EXPECT_EQ(plays_, 2);
}

TEST_F(UiDriverTest, ATapOnACoveredWidgetGoesToWhatCoversIt) {
  BuildHome();
  // Added after Home under the same canvas, so it lies in front and its backdrop covers the whole
  // screen.
  RectTransform& popup = MakeRect("Popup", *canvas_, {0, 0}, {720, 1280});
  Image& backdrop = popup.gameObject().AddComponent<Image>();
  Button& ok = MakeButton("OkButton", popup, {0, 300}, {200, 100}, "OK");

  const TapResult blocked = UiDriver::TapLabel("Play");
  // The widget exists, but the backdrop takes the tap. The driver reports this and does not call
  // the button directly.
  EXPECT_FALSE(blocked.reached());
  EXPECT_EQ(blocked.hit.Get(), &backdrop.gameObject());
  EXPECT_EQ(plays_, 0);
  EXPECT_TRUE(
      logs_.Contains(LogLevel::Info, "tap on Canvas/Home/PlayButton landed on Canvas/Popup"));

  int oks = 0;
  ok.onClick().Subscribe([&] {
    ++oks;
    // The listener hides the popup during its own tap, which makes Play reachable for the next
    // one.
    popup.gameObject().SetActive(false);
  });
  EXPECT_TRUE(UiDriver::TapLabel("OK"));
  EXPECT_EQ(oks, 1);
  EXPECT_TRUE(UiDriver::TapLabel("Play"));
  EXPECT_EQ(plays_, 1);

  // A popup that is shown but lets taps through does not block.
  popup.gameObject().SetActive(true);
  popup.gameObject().AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
  EXPECT_TRUE(UiDriver::TapLabel("Play"));
  EXPECT_EQ(plays_, 2);
}

TEST_F(UiDriverTest, WithTwoEqualLabelsTheReachableOneIsTapped) {
  BuildHome();
  // Covers x from -200 to 200 and y from -600 to 0, which includes the whole home button. The
  // popup's own button is centred at y = -300 + 200 = -100.
  RectTransform& popup = MakeRect("Popup", *canvas_, {0, -300}, {400, 600});
  popup.gameObject().AddComponent<Image>();
  Button& popupPlay = MakeButton("Play", popup, {0, 200}, {200, 100}, "Play");
  int popupPlays = 0;
  popupPlay.onClick().Subscribe([&] { ++popupPlays; });
  // Both "Play" labels are active; the home one is under the popup.
  EXPECT_TRUE(UiDriver::TapLabel("Play"));
  EXPECT_EQ(popupPlays, 1);
  EXPECT_EQ(plays_, 0);
}

TEST_F(UiDriverTest, MissingAndInactiveWidgetsAreReportedNotTapped) {
  BuildHome();
  const TapResult missing = UiDriver::Tap("Canvas/Home/NoSuchButton");
  // found is false for a path that leads nowhere, but true for an inactive object, so a caller can
  // tell the two apart.
  EXPECT_FALSE(missing.found);
  EXPECT_TRUE(logs_.Contains(LogLevel::Warning, "no object at Canvas/Home/NoSuchButton"));

  shop_->gameObject().SetActive(false);
  const TapResult inactive = UiDriver::Tap("Canvas/Home/ShopButton");
  EXPECT_TRUE(inactive.found);
  EXPECT_FALSE(inactive.reached());
  EXPECT_TRUE(logs_.Contains(LogLevel::Warning, "Canvas/Home/ShopButton is inactive"));
  EXPECT_FALSE(UiDriver::TapLabel("Shop").found);  // inactive labels are not found
  EXPECT_EQ(shops_, 0);
}

TEST_F(UiDriverTest, WidgetsBuiltThisFrameAreLaidOutBeforeTheTap) {
  Canvas& canvas = MakeCanvas();
  RectTransform& list = MakeRect("List", canvas, {0, 0}, {600, 600});
  auto& grid = list.gameObject().AddComponent<GridLayoutGroup>();
  // Three cells of 200 fit across the 600 wide list, and three rows fill its height.
  grid.SetCellSize({200, 200});
  std::vector<int> clicks(9, 0);
  for (int i = 0; i < 9; ++i) {
    Button& cell =
        MakeButton("Cell" + std::to_string(i), list, {0, 0}, {10, 10}, std::to_string(i));
    // The index is captured by value because i changes with each pass, while the counters are
    // shared by reference.
    cell.onClick().Subscribe([&clicks, i] { ++clicks[static_cast<std::size_t>(i)]; });
  }
  // No frame has run: the cells all sit in the middle until laid out.
  EXPECT_TRUE(UiDriver::TapLabel("5"));
  // Without a layout pass before the tap, the cells would be stacked and one tap could not pick
  // out Cell5. Comparing the whole vector also shows that no other cell was clicked.
  EXPECT_EQ(clicks, (std::vector<int>{0, 0, 0, 0, 0, 1, 0, 0, 0}));
}

TEST_F(UiDriverTest, CopiesOfAButtonAreTappedOnTheirOwn) {
  BuildHome();
  GameObject& copy = runtime().Instantiate(play_->gameObject(), &canvas_->transform());
  // The copy needs a name of its own for its path to be unique; its label still says "Play", as
  // the original's does.
  copy.SetName("PlayCopy");
  // Moves the copy well away from the original at y = -200, so neither covers the other.
  RectTransform::Of(copy)->SetAnchoredPosition({0, 300});
  Button* button = copy.GetComponent<Button>();
  ASSERT_NE(button, nullptr);
  int copies = 0;
  button->onClick().Subscribe([&] { ++copies; });
  EXPECT_TRUE(UiDriver::Tap("Canvas/PlayCopy"));
  EXPECT_EQ(copies, 1);
  EXPECT_EQ(plays_, 0);  // the original's listeners were not copied
}

TEST_F(UiDriverTest, ObjectsKeptAcrossLoadsAreFoundByPath) {
  Canvas& hud = MakeCanvas("HubCanvas", 50);
  Button& settings = MakeButton("Settings", hud, {300, 600}, {80, 80});
  // The path lookup has to include objects marked to survive loads as well as ordinary ones.
  hud.gameObject().DontDestroyOnLoad();
  int opened = 0;
  settings.onClick().Subscribe([&] { ++opened; });
  EXPECT_TRUE(UiDriver::Tap("HubCanvas/Settings"));
  EXPECT_EQ(opened, 1);
}

}  // namespace
}  // namespace engine::testing
