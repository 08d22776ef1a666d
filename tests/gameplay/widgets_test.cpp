/*
 * Drives small gameplay widgets through scene objects made inside Build callbacks, then checks
 * texts, popup flags and captured logs. The leader board tests read the name from a text row and
 * the value from a recording subclass. The interface reference test compares pointers before and
 * after the component is destroyed. The button tests raise the click event directly and watch
 * which popup of the hub shows, including when the hub or popup is absent.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "frame/hub/home_ui_controller.h"
#include "gameplay/tutorial/tutorial_step_handler.h"
#include "gameplay/widgets/general_leader_board.h"
#include "gameplay/widgets/hub_popup_buttons.h"
#include "gameplay/widgets/interface_ref.h"
#include "tests/frame/popup_test_support.h"

namespace gameplay {
namespace {

using engine::LogLevel;

// Keeps the values in call order, so a test can tell both what was written and that nothing was.
class ValueBoard : public General_LeaderBoard {
 public:
  void SetValue(double value) override { values.push_back(value); }
  std::vector<double> values;
};

class WidgetsTest : public frame::testing::UiFrameFixture {
 protected:
  // Row i is entry i of txtName, so MakeBoard(5) gives rows 0 to 4. The pointer is filled in by
  // the Build callback, which has to have run before the return.
  ValueBoard& MakeBoard(int rows) {
    ValueBoard* board = nullptr;
    Build([&] {
      engine::GameObject& go = Create("Board");
      board = &go.AddComponent<ValueBoard>();
      for (int i = 0; i < rows; ++i) {
        board->txtName.emplace_back(
            &Create("Name" + std::to_string(i), &go.transform()).AddComponent<engine::Text>());
      }
    });
    return *board;
  }
  static std::string NameAt(const ValueBoard& board, int row) {
    return board.txtName[static_cast<std::size_t>(row)]->text();
  }
};

TEST_F(WidgetsTest, ThePlayersRowShowsTheSavedNameOrTheDefaultThenTheValue) {
  ValueBoard& board = MakeBoard(5);
  board.SetPlayerRow(12.5);
  EXPECT_EQ(NameAt(board, 2), General_LeaderBoard::kDefaultPlayerName);
  EXPECT_EQ(NameAt(board, 1), "");

  // Saved after the first call on the same board, so the second call shows that the name is read
  // again for each update.
  engine::Prefs::SetString("player_name", "Kim");
  board.SetPlayerRow(40.0);
  EXPECT_EQ(NameAt(board, 2), "Kim");
  EXPECT_EQ(board.values, (std::vector<double>{12.5, 40.0}));
}

TEST_F(WidgetsTest, ABoardWithoutThePlayersRowWritesNothing) {
  // Two rows are indexes 0 and 1, so row 2 is just past the end. The value is dropped along with
  // the name.
  ValueBoard& board = MakeBoard(2);
  board.SetPlayerRow(3.0);
  EXPECT_TRUE(logs_.Contains(LogLevel::Error, "the player's row 2"));
  EXPECT_EQ(NameAt(board, 0), "");
  EXPECT_EQ(NameAt(board, 1), "");
  EXPECT_TRUE(board.values.empty());
}

// Derives from both the component base and the interface, so a reference can hold it as one and
// return it as the other.
class Handler : public engine::Component, public ITutorialStepHandler {
 public:
  bool IsActive() const override { return false; }
  void OnStepBegin() override {}
  void OnStepEnd() override {}
  void OnTutorialDone() override {}
};

TEST_F(WidgetsTest, AnInterfaceRefReadsItsComponentOnlyThroughTheInterface) {
  engine::GameObject& go = Create("Tutor");
  Handler& handler = go.AddComponent<Handler>();
  engine::Text& text = go.AddComponent<engine::Text>();
  EXPECT_EQ(InterfaceRef<ITutorialStepHandler>(&handler).Value(), &handler);
  EXPECT_EQ(InterfaceRef<ITutorialStepHandler>(&text).Value(), nullptr);
  EXPECT_EQ(InterfaceRef<ITutorialStepHandler>().Value(), nullptr);
  EXPECT_EQ(InterfaceRef<ITutorialStepHandler>::InterfaceType(),
            std::type_index(typeid(ITutorialStepHandler)));

  const InterfaceRef<ITutorialStepHandler> gone(&handler);
  // The reference outlives its component: after the step it has to read as null, not as a stale
  // pointer.
  runtime().Destroy(handler);
  Step();
  EXPECT_EQ(gone.Value(), nullptr);
}

class HubPopupButtonTest : public WidgetsTest {
 protected:
  template <typename T>
  T& MakeButton() {
    T* made = nullptr;
    Build([&] {
      engine::GameObject& go = Create("ShopButton");
      // The engine button goes on first. Nothing here assigns clickButton, so T has to find it on
      // its own.
      go.AddComponent<engine::Button>();
      made = &go.AddComponent<T>();
    });
    return *made;
  }
  static void Click(HubPopupButton& b) { b.clickButton->onClick().Raise(); }

  frame::HomeUIController& MakeHub() {
    frame::HomeUIController* hub = nullptr;
    Build([&] { hub = &Create("HomeUI").AddComponent<frame::HomeUIController>(); });
    return *hub;
  }
};

TEST_F(HubPopupButtonTest, TheButtonsOpenTheHubsPopupsFoundAtTheClick) {
  SkinButtonGame& skin = MakeButton<SkinButtonGame>();
  WingButtonGame& wing = MakeButton<WingButtonGame>();
  // Made before the hub and its popups exist.
  frame::HomeUIController& hub = MakeHub();
  auto& skinPopup = MakePopup<frame::testing::ShopPopup>("SkinPopup");
  auto& wingPopup = MakePopup<frame::testing::RevivePopup>("WingPopup");
  hub.skinPopup = &skinPopup;
  hub.wingPopup = &wingPopup;

  Click(skin);
  EXPECT_TRUE(skinPopup.isShow);
  // Still hidden after the skin click, which shows that each button reaches its own popup.
  EXPECT_FALSE(wingPopup.isShow);
  Click(wing);
  EXPECT_TRUE(wingPopup.isShow);
}

TEST_F(HubPopupButtonTest, WithoutTheHubOrItsPopupAClickOnlyLogs) {
  SkinButtonGame& skin = MakeButton<SkinButtonGame>();
  Click(skin);
  EXPECT_EQ(logs_.Count(LogLevel::Warning, "no hub UI in this scene"), 1);

  frame::HomeUIController& hub = MakeHub();
  auto& wingPopup = MakePopup<frame::testing::RevivePopup>("WingPopup");
  hub.wingPopup = &wingPopup;
  // The same button is clicked again, so the earlier miss must not be remembered: now the hub is
  // found and only the skin popup is lacking.
  Click(skin);
  EXPECT_EQ(logs_.Count(LogLevel::Warning, "no skin popup to open: the hub has none"), 1);
  EXPECT_FALSE(wingPopup.isShow);
}

}  // namespace
}  // namespace gameplay
