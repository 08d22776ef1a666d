// The tsunami rebirth: the popup's count, labels and saved value, the speed
// condition and the profit bonus, by the button and by advertisement.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "brainrot/rebirth/rebirth_script.h"
#include "frame/constants/game_constants.h"
#include "frame/hub/utils_ui_controller.h"
#include "tests/games/tsunami/tsunami_fixture.h"

namespace tsunami::testing {
namespace {

class TB_RebirthTest : public TsunamiFixture {
 protected:
  // An unset label reads as an empty string, so a missing reference fails the comparison instead
  // of crashing the test.
  static std::string Text(const engine::Ref<engine::Text>& t) {
    return t ? t->text() : std::string();
  }
  std::string RebirthEvent() const {
    // The name has to match the mini-game that the fixture's SetUp starts, since the event is
    // named after it.
    return frame::GameConstants::GetPlayerRebirthEvent("minigame_climb");
  }
  std::string AdRebirthEvent() const {
    return frame::GameConstants::GetRewardedRebirthEvent("minigame_climb");
  }
};

enum class Press { None, Button, Advertisement };

// The first three values are the input, the rest is what must hold afterwards. In a row without a
// rebirth the expected values are simply those of the saved count.
struct RebirthCase {
  const char* name;
  int savedCount;
  int speed;
  Press press;
  int count;         // afterwards, also saved
  int required;      // speed
  float multiplier;  // the base's
  const char* current;
  const char* next;
  const char* after;  // the after-rebirth multiplier label
  const char* speedLabel;
  int speedAfter;
};

// GoogleTest finds this overload by the parameter's type and prints the row's name in a failure
// instead of the raw bytes.
void PrintTo(const RebirthCase& c, std::ostream* os) {
  *os << c.name;
}

class TB_RebirthCases : public TB_RebirthTest, public ::testing::WithParamInterface<RebirthCase> {};

TEST_P(TB_RebirthCases, CountLabelsRequirementAndMultiplier) {
  const RebirthCase& c = GetParam();
  // The saved count is set before the popup is built, because the popup takes its count from the
  // save when it is initialised. The last row depends on this.
  frame::SaveStore::SetRebirthCount(c.savedCount);
  StartAds();
  frame::testing::TraceCapture trace;
  const TB_RebirthPopupParts parts = MakeRebirth(c.speed);
  brainrot::RebirthScript& popup = *parts.popup;
  popup.Show();
  Frames(4);
  if (c.press == Press::Button) popup.m_rebirthButton->onClick().Raise();
  if (c.press == Press::Advertisement) {
    // The rebirth comes with the reward, so the advertisement has to run to its close before
    // anything is checked.
    popup.m_adRebirthButton->onClick().Raise();
    UntilClosed();
  }
  Frames(4);
  EXPECT_EQ(popup.m_rebirthCount, c.count);
  EXPECT_EQ(frame::SaveStore::GetRebirthCount(), c.count);
  EXPECT_EQ(parts.speed->m_requiredSpeed, c.required);
  // The multiplier is checked in two places, the base that pays with it and the popup's bonus
  // part, which have to agree.
  EXPECT_FLOAT_EQ(base_->ProfitMultiplier, c.multiplier);
  EXPECT_FLOAT_EQ(parts.bonus->m_currentMoneyMultiplier, c.multiplier);
  EXPECT_EQ(Text(popup.m_currentRebirthText), c.current);
  EXPECT_EQ(Text(popup.m_nextRebirthText), c.next);
  EXPECT_EQ(Text(parts.bonus->m_afterMoney), c.after);
  EXPECT_EQ(Text(parts.speed->m_rebirthSpeed), c.speedLabel);
  EXPECT_EQ(speed_->GetSpeedLevel(), static_cast<float>(c.speedAfter));
  // Derived from the row, so the popup's state and the events need no columns of their own: a
  // refused press leaves the popup open and sends nothing.
  const bool rebirthed = c.count > c.savedCount;
  EXPECT_EQ(popup.isShow, !rebirthed) << "a rebirth closes the popup";
  EXPECT_EQ(CountEvent(RebirthEvent()), rebirthed ? 1 : 0);
  EXPECT_EQ(CountEvent(AdRebirthEvent()), c.press == Press::Advertisement ? 1 : 0);
  if (rebirthed) {
    EXPECT_EQ(Param(LastEvent(RebirthEvent()), "rebirth_index"), std::to_string(c.count));
    const std::string by = c.press == Press::Button ? "button" : "advertisement";
    EXPECT_EQ(
        trace.GameLines(),
        (std::vector<std::string>{"game rebirth count=" + std::to_string(c.count) + " by=" + by}));
  }
  if (c.press == Press::Advertisement) {
    // The only advertisement row goes from 0 to 1, so the index is written out. It is the count
    // after the rebirth.
    EXPECT_EQ(Param(LastEvent(AdRebirthEvent()), "rebirth_index"), "1");
  }
}

// Each rebirth adds 10 to the required speed (40, 50, 60) and 0.5 to the multiplier (1, 1.5, 2),
// and the after label is one step ahead. Speeds 39 and 40 sit on either side of the first
// requirement: the button refuses 39 and accepts 40, while the advertisement accepts 39. A rebirth
// puts the speed level back to 20.
INSTANTIATE_TEST_SUITE_P(
    Table, TB_RebirthCases,
    ::testing::Values(RebirthCase{"FirstStart", 0, 20, Press::None, 0, 40, 1.0f, "0", "1", "x1.5",
                                  "20/40", 20},
                      RebirthCase{"Speed39Button", 0, 39, Press::Button, 0, 40, 1.0f, "0", "1",
                                  "x1.5", "39/40", 39},
                      RebirthCase{"Speed39Advertisement", 0, 39, Press::Advertisement, 1, 50, 1.5f,
                                  "1", "2", "x2", "20/50", 20},
                      RebirthCase{"Speed40Button", 0, 40, Press::Button, 1, 50, 1.5f, "1", "2",
                                  "x2", "20/50", 20},
                      RebirthCase{"RestartWithTwoSaved", 2, 20, Press::None, 2, 60, 2.0f, "2", "3",
                                  "x2.5", "20/60", 20}),
    [](const ::testing::TestParamInfo<RebirthCase>& info) { return std::string(info.param.name); });

TEST_F(TB_RebirthTest, TheSpeedLabelWaitsForTheLevelToMoveEvenWhenTheRequirementChanged) {
  StartAds();
  // Starting at 20 means the rebirth's reset to 20 changes nothing, so no level change arrives to
  // refresh the label. The requirement is already 50 while the text still reads 20/40.
  const TB_RebirthPopupParts parts = MakeRebirth(20);  // the reset level already
  parts.popup->Show();
  parts.popup->m_adRebirthButton->onClick().Raise();
  UntilClosed();
  EXPECT_EQ(parts.speed->m_requiredSpeed, 50);
  EXPECT_EQ(parts.speed->m_rebirthSpeed->text(), "20/40");
  // Moving the level to 21 brings the label up to date with both numbers, 21/50, and the bar to 21
  // / 50 = 0.42.
  speed_->SetSpeedLevel(21);
  parts.popup->Show();
  EXPECT_EQ(parts.speed->m_rebirthSpeed->text(), "21/50");
  EXPECT_FLOAT_EQ(parts.speed->m_rebirthFillImage->fillAmount(), 21.0f / 50.0f);
}

TEST_F(TB_RebirthTest, APopupWithoutAConditionRebirthsOnlyByAdvertisement) {
  StartAds();
  brainrot::RebirthScript* popup = nullptr;
  Build([&] {
    engine::Canvas& canvas = frame::UiBuild::Canvas("Popups", nullptr, 20);
    TB_RebirthPopupParts parts = BuildTB_RebirthPopup(canvas.transform(), nullptr, nullptr);
    popup = parts.popup;
    // The speed condition is removed before the popup is initialised, so its search finds none.
    // MakeRebirth is not used here because it would initialise the popup with the condition in
    // place.
    runtime().Destroy(*parts.speed);
  });
  Frames(1);
  popup->Init();
  popup->Initialize();
  EXPECT_EQ(popup->condition(), nullptr);
  EXPECT_TRUE(logs_.Contains(engine::LogLevel::Warning, "no rebirth condition"));
  popup->Show();
  // With no condition to meet, the button does nothing at all. It does not count as a condition
  // already met.
  popup->m_rebirthButton->onClick().Raise();
  EXPECT_EQ(popup->m_rebirthCount, 0);
  popup->m_adRebirthButton->onClick().Raise();
  UntilClosed();
  EXPECT_EQ(popup->m_rebirthCount, 1);
  EXPECT_EQ(frame::SaveStore::GetRebirthCount(), 1);
}

TEST_F(TB_RebirthTest, WithRewardButtonsOffTheAdvertisementButtonIsHidden) {
  // The flag is static and is read while the popup is set up, so it is turned off before
  // MakeRebirth. It has to be turned on again for the tests that follow, and the EXPECT in between
  // lets that line run even when the check fails.
  frame::Utils_UIController::on_off_reward_button = false;
  const TB_RebirthPopupParts parts = MakeRebirth(40);
  EXPECT_FALSE(parts.popup->m_adRebirthButton->gameObject().activeSelf());
  frame::Utils_UIController::on_off_reward_button = true;
}

}  // namespace
}  // namespace tsunami::testing
