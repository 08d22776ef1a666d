// The 67 HUD on the lane: the two rewarded buttons, the free-reward loop,
// the health bar, the wiggle, the offer popup's counter and triggers, the
// dollar counter and the quest panel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/canvas.h"
#include "frame/hub/utils_ui_controller.h"
#include "gameplay/quests/quest_data.h"
#include "games/g67/ui/g67_quest_ui.h"
#include "tests/frame/trace_capture.h"
#include "tests/games/g67/g67_ui_fixture.h"

namespace g67::testing {
namespace {

// Exercises the HUD widgets on the full set of screens, by raising button clicks, walking the
// player in and out of trigger zones and changing the wallet or the health, then reading the
// widgets back. SetUp builds the screens, which already runs two frames, so timers have started
// when a test begins. The fixture holds back the timed waves, so a troll in the session trace
// comes from the free reward.
class G67UiHudTest : public G67UiFixture {
 protected:
  void SetUp() override {
    G67UiFixture::SetUp();
    s_ = BuildScreens();
  }
  // Wave lines of the session trace naming the troll.
  static int Trolls(const frame::testing::TraceCapture& trace) {
    int n = 0;
    // The rfind from position 0 matches only at the start of the line, and the result adds 0 or 1
    // to the count.
    for (const std::string& line : trace.GameLines()) n += line.rfind("game wave troll", 0) == 0;
    return n;
  }
  Screens s_;
};

TEST_F(G67UiHudTest, AWatchedBoostAdvertisementLogsAndStartsItsReward) {
  StartAds();
  MakeToasts();
  s_.controller->buttonBootsSpeed->onClick().Raise();
  UntilClosed();
  EXPECT_EQ(Param(LastEvent(G67_UIController::kBoostSpeedEvent), "minigame_index"), "67");
  EXPECT_EQ(LastAttribution("af_rewarded_call_show").values.at("placement"), "rw_boost_speed");
  EXPECT_TRUE(player_.speed->isDoubleSpeedActive);
  // The boost doubles the starting level: 20 * 2 = 40. The second button likewise doubles the
  // dollar reward, from 600 to 1200.
  EXPECT_EQ(player_.speed->CurrentLevel(), 40);
  EXPECT_TRUE(player_.boost->coolingDown());

  Seconds(1.5f);
  s_.controller->buttonDoubleReward->onClick().Raise();
  UntilClosed();
  EXPECT_EQ(Param(LastEvent(G67_UIController::kDoubleRewardEvent), "minigame_index"), "67");
  EXPECT_EQ(LastAttribution("af_rewarded_call_show").values.at("placement"), "rw_double_reward");
  EXPECT_TRUE(progress_.wallet->isDoubleCashActive);
  EXPECT_EQ(progress_.wallet->DollarReward(), 1200);
  EXPECT_TRUE(Toasts().empty());
}

TEST_F(G67UiHudTest, AFailedAdvertisementToastsAndGrantsNothing) {
  auto& settings = Mediation().Settings();
  // Neither format gets an advertisement. This is set before the manager is created, so its first
  // requests already fail.
  settings.rewarded.fillRate = settings.interstitial.fillRate = 0;
  frame::AdsManager& ads = CreateAds();
  ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(ads.adapter); }));
  Seconds(2.0f);
  MakeToasts();
  s_.controller->buttonBootsSpeed->onClick().Raise();
  Frames(2);
  EXPECT_EQ(Toasts(), (std::vector<std::string>{"Watch video failed! Try again!"}));
  EXPECT_FALSE(player_.speed->isDoubleSpeedActive);
  // The event belongs to a granted reward, so a failed advertisement leaves no trace of it.
  EXPECT_EQ(CountEvent(G67_UIController::kBoostSpeedEvent), 0);
  Seconds(2.0f);
  s_.controller->buttonDoubleReward->onClick().Raise();
  Frames(2);
  EXPECT_FALSE(progress_.wallet->isDoubleCashActive);
  EXPECT_EQ(progress_.wallet->DollarReward(), 600);
  EXPECT_EQ(CountEvent(G67_UIController::kDoubleRewardEvent), 0);
}

TEST_F(G67UiHudTest, WithRewardButtonsSwitchedOffBothHudButtonsAreHidden) {
  frame::Utils_UIController::on_off_reward_button = false;
  G67_UIController* controller = nullptr;
  // The controller from SetUp was built with the buttons allowed, so a second one on the same two
  // buttons is needed to see the switch take effect.
  Build([&] {
    controller = &Create("SecondController").AddComponentWith<G67_UIController>([&](G67_UIController& c) {
      c.buttonBootsSpeed = player_.boost->_buttonSpeed;
      c.buttonDoubleReward = progress_.doubleButton->_buttonSpeed;
    });
  });
  EXPECT_FALSE(controller->buttonBootsSpeed->gameObject().activeSelf());
  EXPECT_FALSE(controller->buttonDoubleReward->gameObject().activeSelf());
}

TEST_F(G67UiHudTest, TheFreeRewardNeedsThreeUninterruptedSecondsWhileReady) {
  frame::testing::TraceCapture trace;
  RaiseCount completed(G67_ProgressBarUI::Completed);
  // 900 s less the two frames run by BuildScreens. The text drops the fraction, so just under 900
  // s already reads 14:59.
  EXPECT_FLOAT_EQ(s_.countdown->secondsLeft(), 15.0f * 60.0f - 2.0f * kFrame);
  EXPECT_EQ(s_.countdown->countdownText->text(), "14:59");
  // While the countdown runs the zone does nothing.
  MoveTo(kFreeZone);
  Seconds(4.0f);
  EXPECT_FALSE(s_.bar->filling());
  EXPECT_FALSE(s_.bar->_processBar->gameObject().activeSelf());
  EXPECT_EQ(Trolls(trace), 0);
  MoveTo(kOutside);
  // 2700 steps of a third of a second make 900 s. Some seconds have gone by already, so this
  // surely reaches zero.
  Step(2700, 1.0f / 3.0f);  // the rest of the 15 minutes
  ASSERT_TRUE(s_.countdown->IsReady());
  EXPECT_EQ(s_.countdown->countdownText->text(), G67_Free999UI::kReadyText);
  EXPECT_TRUE(s_.freeZone->rewardAvailable);

  // Leaving after 2 s empties and hides the bar and releases nothing.
  MoveTo(kFreeZone);
  Seconds(2.0f);
  EXPECT_TRUE(s_.bar->filling());
  EXPECT_TRUE(s_.bar->_processBar->gameObject().activeSelf());
  // 2 of 3 seconds fill about 0.67 of the bar.
  EXPECT_GT(s_.bar->_processBar->fillAmount(), 0.6f);
  MoveTo(kOutside);
  EXPECT_FALSE(s_.bar->filling());
  EXPECT_FLOAT_EQ(s_.bar->_processBar->fillAmount(), 0.0f);
  EXPECT_FALSE(s_.bar->_processBar->gameObject().activeSelf());
  EXPECT_FALSE(s_.bar->_text->gameObject().activeSelf());
  // 2 + 2 = 4 s would be enough to complete a fill that had merely gone on unseen or been paused.
  Seconds(2.0f);
  EXPECT_EQ(Trolls(trace), 0);
  EXPECT_EQ(completed(), 0);

  // Three seconds inside release the troll and restart the countdown.
  MoveTo(kFreeZone);
  Seconds(3.25f);
  EXPECT_EQ(Trolls(trace), 1);
  EXPECT_EQ(completed(), 1);
  EXPECT_FALSE(s_.bar->filling());
  EXPECT_FALSE(s_.bar->_processBar->gameObject().activeSelf());
  EXPECT_FALSE(s_.countdown->IsReady());
  EXPECT_FALSE(s_.freeZone->rewardAvailable);
  // A quarter of a second at most has passed since the reward restarted the 900 s.
  EXPECT_GT(s_.countdown->secondsLeft(), 15.0f * 60.0f - 1.0f);
  // Staying on after it gives nothing more.
  Seconds(4.0f);
  EXPECT_EQ(Trolls(trace), 1);
}

TEST_F(G67UiHudTest, AHealthChangeWhileTheBarEasesRestartsTheEasing) {
  Frames(1);
  EXPECT_FLOAT_EQ(s_.health->_healbarUi->fillAmount(), 1.0f);
  player_.heal->ChangeHealth(-50);
  EXPECT_EQ(s_.health->_Text->text(), "50/100");
  // The text and the target jump at once to 50 / 100; only the drawn fill eases towards them.
  EXPECT_FLOAT_EQ(s_.health->targetFill(), 0.5f);
  Seconds(0.25f);
  const float partWay = s_.health->_healbarUi->fillAmount();
  EXPECT_LT(partWay, 1.0f);
  EXPECT_GT(partWay, 0.5f);
  Seconds(3.0f);
  player_.heal->ChangeHealth(-30);
  // The second change comes 3.25 s into the first easing and gets the full time again rather than
  // what was left. The new target is (50 - 30) / 100 = 0.2.
  EXPECT_FLOAT_EQ(s_.health->easingLeft(), G67_HealBarUI::kEaseSeconds);
  EXPECT_FLOAT_EQ(s_.health->targetFill(), 0.2f);
  // 4.5 s into the second easing half a second remains, though the first would have ended long
  // ago. One more second finishes it.
  Seconds(4.5f);  // past the first change's 5 s
  EXPECT_GT(s_.health->easingLeft(), 0.0f);
  EXPECT_NEAR(s_.health->_healbarUi->fillAmount(), 0.2f, 0.01f);
  Seconds(1.0f);
  EXPECT_LE(s_.health->easingLeft(), 0.0f);
}

TEST_F(G67UiHudTest, TheWiggleShowsAtTheCapAndHidesWhenDollarsAreSpent) {
  ASSERT_FALSE(s_.wiggle->image()->enabled());
  progress_.wallet->AddDollars(6000);  // cut to the rebirth price
  EXPECT_TRUE(s_.wiggle->image()->enabled());
  EXPECT_TRUE(s_.wiggle->swinging());
  Seconds(0.25f);
  const float z = engine::EulerAngles(s_.wiggle->transform().localRotation()).z;
  // Angles are read from 0 to 360, so a swing to -14 degrees appears as 346. The test accepts
  // anything between -14 and 14, which shows that the swing has left its 15 degree start.
  EXPECT_TRUE(z < 15.0f - 1.0f || z > 345.0f + 1.0f) << z;
  progress_.wallet->AddDollars(-100);
  EXPECT_FALSE(s_.wiggle->image()->enabled());
  EXPECT_TRUE(s_.wiggle->swinging());  // swings on unseen
  // A second cap starts the swing over from +15 degrees.
  progress_.wallet->AddDollars(1000);
  EXPECT_TRUE(s_.wiggle->image()->enabled());
  EXPECT_NEAR(engine::EulerAngles(s_.wiggle->transform().localRotation()).z, 15.0f, 0.01f);
}

TEST_F(G67UiHudTest, TheOfferCounterAndItsTriggers) {
  s_.offer->SetCount(1, 2);
  EXPECT_EQ(s_.offer->countText->text(), "1/2");
  s_.offer->SetCount(2, 2);
  EXPECT_EQ(s_.offer->countText->text(), "2/2");
  s_.offer->SetCount(3, 2);  // past the requirement: left as it was
  EXPECT_EQ(s_.offer->countText->text(), "2/2");

  MoveTo(kOfferZone);
  EXPECT_TRUE(s_.offer->isShow);
  // Its hide lets the frozen waves move again.
  std::vector<bool> moving;
  // Connected before the freeze, so the list holds both the false sent here and the true sent by
  // Hide. The connection is declared after the list and so ends before it.
  engine::ScopedConnection watch = G67_EnemyManager::MovingEvent().Connect([&](bool m) { moving.push_back(m); });
  G67_EnemyManager::SetEnemiesMoving(false);
  s_.offer->Hide();
  EXPECT_EQ(moving, (std::vector<bool>{false, true}));
}

TEST_F(G67UiHudTest, TheDollarCounterFollowsTheWalletAfterADisableAndEnable) {
  progress_.wallet->AddDollars(1500);
  progress_.wallet->AddCups(3);
  // Thousands are cut, not rounded: 1500 reads 1K, 2500 reads 2K and 3500 reads 3K.
  EXPECT_EQ(s_.dollars->_dollarsText->text(), "1K");
  EXPECT_EQ(s_.dollars->_cupText->text(), "3");
  s_.dollars->SetEnabled(false);
  progress_.wallet->AddDollars(1000);
  EXPECT_EQ(s_.dollars->_dollarsText->text(), "1K");
  s_.dollars->SetEnabled(true);
  EXPECT_EQ(s_.dollars->_dollarsText->text(), "2K");  // refreshed when enabled
  progress_.wallet->AddDollars(1000);
  // Enabling again must also bring back the updates, not just refresh the text once.
  EXPECT_EQ(s_.dollars->_dollarsText->text(), "3K");
}

TEST_F(G67UiHudTest, TheQuestPanelFoldsAndOpensWithItsArrowHigherThanTheFrameOne) {
  G67_QuestUI* panel = nullptr;
  Build([&] {
    engine::Canvas& hud = frame::UiBuild::Canvas("QuestHud", nullptr, 16);
    engine::GameObject& go = engine::CreateUiObject("Quest", &hud.transform()).gameObject();
    BuildG67QuestPanel(go);
    panel = go.GetComponent<G67_QuestUI>();
  });
  ASSERT_NE(panel, nullptr);
  panel->Init(engine::TextAnchor::MiddleLeft);
  EXPECT_FLOAT_EQ(panel->arrowRect->anchoredPosition().x, -gameplay::QuestItem::kArrowSideX);
  EXPECT_FLOAT_EQ(panel->arrowRect->anchoredPosition().y, G67_QuestUI::kArrowExpandedY);
  // Inside this test the name hides the fixture's own Step function.
  struct Step {
    const char* name;
    bool collapsed;
    float arrowY;
    float height;
  };
  // The same button folds and opens the panel, so the order matters: collapse first, then expand.
  // Only the expanded arrow height is the panel's own constant; the other values are shared with
  // QuestItem.
  for (const Step& step : {Step{"collapse", true, gameplay::QuestItem::kArrowCollapsedY, gameplay::QuestItem::kCollapsedHeight},
                           Step{"expand", false, G67_QuestUI::kArrowExpandedY, gameplay::QuestItem::kExpandedHeight}}) {
    panel->collapsibleButton->onClick().Raise();
    // Long enough for the arrow and the height to come to rest before they are compared.
    Seconds(1.25f);
    EXPECT_EQ(panel->collapsed(), step.collapsed) << step.name;
    EXPECT_NEAR(panel->arrowRect->anchoredPosition().y, step.arrowY, 0.01f) << step.name;
    EXPECT_NEAR(panel->renderQuestRect->sizeDelta().y, step.height, 0.01f) << step.name;
  }
  panel->Hide();
  EXPECT_FALSE(panel->gameObject().activeSelf());
}

}  // namespace
}  // namespace g67::testing
