/*
 * Drives the shared button directly, without interactables: the controller attaches the indicator
 * object to a point in the world and sets labels, actions, offsets and the number of sub-buttons,
 * while the buttons run their own fades. Fades advance only with stepped frames, so tests step
 * before reading the alpha, except where a change must be immediate. When the camera's view
 * changes, the indicator object may be replaced, and the controller has to carry its state over to
 * the new buttons.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/hub/utils_ui_controller.h"
#include "tests/gameplay/interact_fixture.h"

namespace gameplay {
namespace {

using engine::Vec3;

class IndicatorControllerTest : public testing::InteractFixture {
 protected:
  engine::GameObject& Point(const Vec3& p) {
    engine::GameObject& go = Create("Point");
    go.transform().SetPosition(p);
    return go;
  }
};

TEST_F(IndicatorControllerTest, ButtonsComeFromTheIndicatorObject) {
  ASSERT_NE(Main(), nullptr);
  ASSERT_NE(Sub(0), nullptr);
  ASSERT_NE(Sub(1), nullptr);
  // The list holds two sub-buttons, and asking for an index past its end gives null.
  EXPECT_EQ(Sub(2), nullptr);
  EXPECT_EQ(Main()->gameObject().name(), "Main");
  EXPECT_EQ(indicator_->creationCount(), 1);
}

TEST_F(IndicatorControllerTest, ShowAtAttachesAndFadesInThenHideFadesOut) {
  engine::GameObject& point = Point({1, 0, 5});
  int clicks = 0;
  controller_->ShowAt(point.transform(), "Open", [&] { ++clicks; }, false, false);
  EXPECT_EQ(controller_->attachedTo(), &point);
  EXPECT_EQ(indicator_->transform().position(), Vec3(1, 0, 5));
  EXPECT_EQ(Label(Main()), "Open");
  Step();
  // One frame into the fade the alpha lies strictly between 0 and 1 and the label is still left of
  // its resting place, so the button neither jumps to its final state nor stays hidden.
  EXPECT_GT(Alpha(Main()), 0.0f);
  EXPECT_LT(Alpha(Main()), 1.0f);
  EXPECT_LT(Main()->rectText->anchoredPosition().x, Main()->labelStartX());
  StepSeconds(0.3f);
  EXPECT_EQ(Alpha(Main()), 1.0f);
  EXPECT_EQ(Main()->rectText->anchoredPosition().x, Main()->labelStartX());

  // The button follows the point.
  point.transform().SetPosition({2, 0, 5});
  Step();
  // The holder is placed in screen space, so the point's projection through the camera is
  // compared, to within half a pixel.
  EXPECT_NEAR(indicator_->holder()->transform().position().x,
              camera_->WorldToScreenPoint({2, 0, 5}).x, 0.5f);

  controller_->Hide(false);
  // Hiding and detaching are separate: only Hide(true), used further down, also lets go of the
  // point.
  EXPECT_EQ(controller_->attachedTo(), &point) << "kept without detach";
  Step();
  EXPECT_FALSE(indicator_->hide()) << "hidden only when the fade ends";
  StepSeconds(0.3f);
  EXPECT_EQ(Alpha(Main()), 0.0f);
  EXPECT_TRUE(indicator_->hide());

  controller_->ShowActionAt(point.transform(), [&] { clicks += 10; }, false, false);
  EXPECT_EQ(Label(Main()), "Open") << "ShowActionAt keeps the label";
  controller_->Hide(true);
  EXPECT_EQ(controller_->attachedTo(), nullptr);
  EXPECT_EQ(indicator_->transform().position(), Vec3(2, 0, 5)) << "fades out where it was";
}

TEST_F(IndicatorControllerTest, HidingAnInvisibleButtonRunsTheCallbackAtOnce) {
  int done = 0;
  ASSERT_EQ(Alpha(Main()), 0.0f);
  // With the alpha at 0 there is no fade to wait for, so the callback runs inside the call; no
  // frame is stepped before the check.
  Main()->Hide([&] { ++done; });
  EXPECT_EQ(done, 1);
  // This overload hands the given value to its callback: 1 from the first hide plus 5 makes 6.
  Main()->Hide(std::function<void(int)>([&](int n) { done += n; }), 5);
  EXPECT_EQ(done, 6);

  // A fade asked for while another runs replaces it: the replaced hide's
  // callback never runs.
  Main()->Show(false);
  StepSeconds(0.4f);
  // This hide starts from a fully visible button and gets only three frames before the next Show
  // replaces it. Had its callback run, the count would be 106.
  Main()->Hide([&] { done += 100; });
  Step(3);
  Main()->Show(false);
  StepSeconds(0.5f);
  EXPECT_EQ(done, 6);
  EXPECT_EQ(Alpha(Main()), 1.0f);
}

TEST_F(IndicatorControllerTest, ClickResetsTheFillAndHidesWhenAsked) {
  engine::GameObject& point = Point({0, 0, 5});
  int clicks = 0;
  controller_->ShowAt(point.transform(), "Use", [&] { ++clicks; }, true, false);
  StepSeconds(0.4f);
  // Set by hand to a partly filled state, so that the reset by the click can be seen.
  Main()->fill->SetFillAmount(0.7f);
  Main()->Click();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(Main()->fill->fillAmount(), 0.0f);
  // No frame has passed since the click, so hiding on click takes effect at once instead of
  // fading.
  EXPECT_EQ(Alpha(Main()), 0.0f);

  // The same call with the hide-on-click flag off: the action still runs, but the button stays
  // fully visible.
  controller_->ShowAt(point.transform(), "Use", [&] { ++clicks; }, false, false);
  StepSeconds(0.4f);
  Main()->Click();
  EXPECT_EQ(Alpha(Main()), 1.0f);
  EXPECT_EQ(clicks, 2);
}

TEST_F(IndicatorControllerTest, AdvertisementButtonsAreOffWhileRewardedButtonsAreOff) {
  engine::GameObject& point = Point({0, 0, 5});
  controller_->ShowAt(point.transform(), "Boost", [] {}, false, true);
  EXPECT_TRUE(Active(Main()));
  EXPECT_TRUE(Main()->adsIcon->activeSelf());
  frame::Utils_UIController::on_off_reward_button = false;
  // The first flag from the end marks an advertisement button. With rewarded buttons off it is not
  // shown, while the ordinary one below still is, without the icon.
  controller_->ShowAt(point.transform(), "Boost", [] {}, false, true);
  EXPECT_FALSE(Active(Main()));
  controller_->ShowAt(point.transform(), "Open", [] {}, false, false);
  EXPECT_TRUE(Active(Main()));
  EXPECT_FALSE(Main()->adsIcon->activeSelf());
}

TEST_F(IndicatorControllerTest, OffsetMovesTheMainAndTheActiveSubButtons) {
  // With one sub-button active, the second serves as the inactive one that the offset must leave
  // alone.
  controller_->SetSubButtonCount(1);
  const float subY = Sub(0)->transform().localPosition().y;
  controller_->SetOffsetX(-40.0f);
  EXPECT_EQ(Main()->transform().localPosition().x, -40.0f);
  EXPECT_EQ(Sub(0)->transform().localPosition().x, -40.0f);
  EXPECT_EQ(Sub(0)->transform().localPosition().y, subY);
  EXPECT_EQ(Sub(1)->transform().localPosition().x, 0.0f) << "inactive sub-buttons stay";
}

TEST_F(IndicatorControllerTest, SubButtonCountStopsAtAnEmptyEntryAndAtTheListsEnd) {
  struct Case {
    int asked;
    int shown;
  };
  // The count is held between 0 and the number of entries: 9 gives 2 and -3 gives 0. The cases run
  // on one controller, so each also has to undo the one before.
  for (const Case c : {Case{1, 1}, Case{2, 2}, Case{9, 2}, Case{0, 0}, Case{-3, 0}}) {
    controller_->SetSubButtonCount(c.asked);
    EXPECT_EQ(controller_->currentAmount(), c.shown) << c.asked;
    EXPECT_EQ(Active(Sub(0)), c.shown >= 1);
    EXPECT_EQ(Active(Sub(1)), c.shown >= 2);
  }
  // The list becomes button, empty, button. Counting stops at the gap, so asking for 3 shows 1,
  // and the former second button, now at index 2, stays off.
  controller_->m_subButtonClickIndicators.insert(controller_->m_subButtonClickIndicators.begin() + 1,
                                                 engine::Ref<ButtonIndicator>());
  controller_->SetSubButtonCount(3);
  EXPECT_EQ(controller_->currentAmount(), 1);
  EXPECT_FALSE(Active(Sub(2)));
}

TEST_F(IndicatorControllerTest, NameSets) {
  const std::vector<std::vector<std::string>> sets = {{"Pet", "Feed", "Play"}, {"Shop", "Buy"}};
  controller_->ApplyNameSet(0, 3, sets);
  EXPECT_EQ(Label(Main()), "Pet");
  EXPECT_EQ(Label(Sub(0)), "Feed");
  EXPECT_EQ(Label(Sub(1)), "Play");
  EXPECT_EQ(controller_->currentAmount(), 2);

  // Set 0 is already applied, so the call returns before it looks at the count of 1; otherwise one
  // name would leave no sub-buttons.
  controller_->ApplyNameSet(0, 1, sets);
  EXPECT_EQ(controller_->currentAmount(), 2) << "the set already applied changes nothing";

  // A count past the names present uses the names there are.
  controller_->ApplyNameSet(1, 3, sets);
  EXPECT_EQ(Label(Main()), "Shop");
  EXPECT_EQ(Label(Sub(0)), "Buy");
  EXPECT_EQ(controller_->currentAmount(), 1);
  EXPECT_TRUE(logs_.Contains(engine::LogLevel::Warning, "using those present"));

  controller_->ApplyNameSet(7, 2, sets);
  EXPECT_EQ(controller_->currentNameSet(), 1) << "an unknown set is ignored";
  // Forgets which set is applied, so that the next call with the same index is no longer skipped
  // as a repeat.
  controller_->ResetNameSet();
  controller_->ApplyNameSet(1, 2, sets);
  EXPECT_EQ(controller_->currentNameSet(), 1);
}

TEST_F(IndicatorControllerTest, SetupSubButtonShowsItWithItsAction) {
  int used = -1;
  controller_->SetSubButtonCount(2);
  controller_->SetupSubButton(nullptr, [&] { used = 1; }, false, false, 1);
  // Index 5 is past the end of the list, so the call must be ignored and must not replace the
  // action of a valid button.
  controller_->SetupSubButton(nullptr, [&] { used = 9; }, false, false, 5);
  StepSeconds(0.4f);
  EXPECT_EQ(Alpha(Sub(1)), 1.0f);
  Sub(1)->Click();
  EXPECT_EQ(used, 1);
}

TEST_F(IndicatorControllerTest, LookChangeKeepsTheSubButtonsWorking) {
  // A sign ahead with a name set and two working sub-buttons.
  engine::GameObject& point = Point({0, 0, 5});
  std::vector<std::string> used;
  const std::vector<std::vector<std::string>> sets = {{"Sign", "Read", "Rate"}};
  controller_->ApplyNameSet(0, 3, sets);
  controller_->ShowActionAt(point.transform(), [&] { used.push_back("main"); }, false, false);
  controller_->SetupSubButton(nullptr, [&] { used.push_back("read"); }, false, false, 0);
  controller_->SetupSubButton(nullptr, [&] { used.push_back("rate"); }, false, false, 1);
  Step();
  // Kept only to compare addresses later; it must not be dereferenced once the indicator object
  // has been replaced.
  ButtonIndicator* oldSub = Sub(0);

  // The camera turns away: the indicator object is replaced twice.
  camera_->transform().SetRotation(engine::Euler(0, 180, 0));
  Step(2);
  camera_->transform().SetRotation(engine::QuatIdentity);
  Step(2);
  // One creation at the start and one for each of the two turns, away and back.
  EXPECT_EQ(indicator_->creationCount(), 3);
  EXPECT_NE(Sub(0), oldSub);
  // The entries of the replaced buttons have to leave the list. Left in as empty ones, they would
  // stop SetSubButtonCount early.
  ASSERT_EQ(controller_->m_subButtonClickIndicators.size(), 2u) << "no empty entries";
  EXPECT_EQ(controller_->currentAmount(), 2);
  EXPECT_TRUE(Active(Sub(0)));
  EXPECT_TRUE(Active(Sub(1)));
  EXPECT_EQ(Label(Main()), "Sign");
  EXPECT_EQ(Label(Sub(1)), "Rate");
  StepSeconds(0.4f);
  EXPECT_EQ(Alpha(Sub(1)), 1.0f);
  Sub(1)->Click();
  Main()->Click();
  // The clicks go to the new buttons, so the actions set on the old ones have been carried over,
  // each to its own place.
  EXPECT_EQ(used, (std::vector<std::string>{"rate", "main"}));

  // Lowering and raising the count once more shows that the controller now switches the new
  // buttons.
  controller_->SetSubButtonCount(1);
  EXPECT_FALSE(Active(Sub(1)));
  controller_->SetSubButtonCount(2);
  EXPECT_TRUE(Active(Sub(1)));
}

}  // namespace
}  // namespace gameplay
