// The revive offer against the device stand-ins: the real ads facade, the
// local mediation network (its rewarded advertisement pauses the game while
// it plays), analytics and the toasts.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "frame/hub/utils_ui_controller.h"
#include "frame/popup/ui_build.h"
#include "gameplay/revive/pelmo_revive_popup.h"
#include "gameplay/revive/revive_popup_layout.h"
#include "tests/frame/ads_manager_fixture.h"

namespace gameplay::testing {
namespace {

using Outcome = Pelmo_RevivePopup::Outcome;

// Counts what the popup reports back through its two callbacks. The counters add up over every
// popup made in one test, so a test that builds several has to zero them itself.
class RevivePopupTest : public frame::testing::AdsManagerFixture {
 protected:
  void SetUp() override {
    AdsManagerFixture::SetUp();
    MakeToasts();
    PlayMiniGame(4);  // "minigame_dig"
  }
  Pelmo_RevivePopup& MakePopup() {
    Pelmo_RevivePopup* popup = nullptr;
    // The popup is carried out of the build callback by pointer, and the lines below dereference
    // it without a check, so BuildRevivePopup has to have run by the time Build returns.
    Build([&] {
      engine::Canvas& canvas = frame::UiBuild::Canvas("Popups", nullptr, 20);
      popup = &BuildRevivePopup(canvas.transform());
    });
    popup->Init();
    popup->SetCallbacks([this] { ++revives_; }, [this] { ++respawns_; });
    return *popup;
  }
  static bool MRecVisible() {
    // A mediation that has no state for this id counts as not visible, so the helper can be asked
    // at any time without failing.
    auto state = Mediation().MRecState("local-mrec");
    return state && state->visible;
  }
  // Raises the click event directly, with no hit test and no check here that the button is shown.
  // That is what lets a test tap a second time while the popup is already hiding.
  static void Tap(const engine::Ref<engine::Button>& button) { button->onClick().Raise(); }

  int revives_ = 0;
  int respawns_ = 0;
};

TEST_F(RevivePopupTest, CountdownShowsFourToZeroAndRespawnsFiveSecondsAfterShow) {
  StartAds();
  Pelmo_RevivePopup& popup = MakePopup();
  popup.Show();
  EXPECT_TRUE(MRecVisible());
  std::vector<std::string> timer{popup.timerText->text()};
  // The first wait is half a second, so the samples fall at 0.5, 1.5, 2.5, 3.5 and 4.5 s, in the
  // middle of each shown digit. Sampling on the full second would let a small frame error flip the
  // digit.
  for (int i = 0; i < 5; ++i) {
    Seconds(i == 0 ? 0.5f : 1.0f);
    timer.push_back(popup.timerText->text());
  }
  EXPECT_EQ(timer, (std::vector<std::string>{"4", "4", "3", "2", "1", "0"}));
  // At 4.5 s of a 5 s countdown 0.5 / 5 = 0.1 of the filler is left; the tolerance of 0.06 allows
  // 0.3 s of drift.
  EXPECT_NEAR(popup.fillerImage->fillAmount(), 0.1f, 0.06f);  // half way to 0
  EXPECT_EQ(respawns_, 0);
  Seconds(1.0f);  // 5.5 s after Show
  EXPECT_EQ(respawns_, 1);
  EXPECT_EQ(popup.outcome(), Outcome::TimedOut);
  EXPECT_FALSE(popup.isShow);
  EXPECT_FALSE(MRecVisible());
  // Closing asked for the interstitial, which is on the screen now.
  EXPECT_EQ(Param(LastEvent("ads_inters_call_show"), "placement"), "inter_close_popup");
  UntilClosed();
  EXPECT_FALSE(popup.gameObject().activeSelf());  // the scale-out has ended
  Seconds(3.0f);
  EXPECT_EQ(respawns_, 1);
  EXPECT_EQ(revives_, 0);
}

TEST_F(RevivePopupTest, ARewardedReviveInTheLastSecondRevivesWithoutRespawning) {
  StartAds();
  Pelmo_RevivePopup& popup = MakePopup();
  popup.Show();
  // At 4.25 s the digit is already 0 but 0.75 s of the countdown remains, the latest stretch in
  // which a revive can still win.
  Seconds(4.25f);
  ASSERT_EQ(popup.timerText->text(), "0");
  Tap(popup.buttonRevive);
  UntilClosed();
  EXPECT_EQ(revives_, 1);
  EXPECT_EQ(popup.outcome(), Outcome::Revived);
  EXPECT_FALSE(popup.countdownRunning());
  // Three seconds is far more than the 0.75 s that were left, so a countdown that had merely been
  // paused by the advertisement would respawn here.
  Seconds(3.0f);
  EXPECT_EQ(respawns_, 0);
  EXPECT_EQ(revives_, 1);
  EXPECT_EQ(LastAttribution("af_rewarded_call_show").values.at("placement"), "rw_revival");
  EXPECT_EQ(Param(LastEvent(Pelmo_RevivePopup::kReviveEvent), "minigame_index"), "minigame_dig");
  EXPECT_FALSE(MRecVisible());
}

TEST_F(RevivePopupTest, EachShowingEndsInOneOutcome) {
  // Times are absolute, and the loop below turns them into waits: steps at 2.5 and 7.25 wait 2.5 s
  // and then 4.75 s, and the rest of the 12 s follows.
  struct Step {
    float at;  // seconds after the first Show
    std::function<void(Pelmo_RevivePopup&)> act;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
    int respawns;
    int revives;
    Outcome outcome;
  };
  auto decline = [](Pelmo_RevivePopup& p) { Tap(p.buttonNoThanks); };
  const std::vector<Case> cases = {
      // The hide animation (0.25 s) outlasts the countdown's end: the
      // countdown stopped with the decline, so it respawns no second time.
      {"decline in the last moments", {{4.875f, decline}}, 1, 0, Outcome::Declined},
      {"decline twice", {{1.0f, decline}, {1.125f, decline}}, 1, 0, Outcome::Declined},
      // One countdown, started again: the respawn comes 5 s after the
      // second Show.
      {"shown again while shown",
       {{2.5f, [](Pelmo_RevivePopup& p) { p.Show(); }},
        {7.25f, [this](Pelmo_RevivePopup&) { EXPECT_EQ(respawns_, 0); }}},
       1, 0, Outcome::TimedOut},
  };
  StartAds();
  for (const Case& c : cases) {
    // The fixture's counters outlive a case, so they start from zero here or the expected counts
    // would include the previous popup's.
    respawns_ = revives_ = 0;
    Pelmo_RevivePopup& popup = MakePopup();
    popup.Show();
    float now = 0.0f;
    for (const Step& s : c.steps) {
      Seconds(s.at - now);
      now = s.at;
      s.act(popup);
    }
    // Runs on to 12 s after the first Show, past the latest respawn expected in the table (7.5 s),
    // so a late second outcome would still be counted.
    Seconds(12.0f - now);
    EXPECT_EQ(respawns_, c.respawns) << c.name;
    EXPECT_EQ(revives_, c.revives) << c.name;
    EXPECT_EQ(popup.outcome(), c.outcome) << c.name;
    EXPECT_FALSE(popup.countdownRunning()) << c.name;
    runtime().Destroy(popup.gameObject());
    Frames(1);
  }
}

TEST_F(RevivePopupTest, AFailedRewardedShowsTheToastAndTheCountdownGoesOn) {
  auto& settings = Mediation().Settings();
  // Set before CreateAds, so that the very first load already finds no fill.
  settings.rewarded.fillRate = settings.interstitial.fillRate = 0;
  frame::AdsManager& ads = CreateAds();
  ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(ads.adapter); }));
  Seconds(2.0f);
  Pelmo_RevivePopup& popup = MakePopup();
  popup.Show();
  Seconds(1.5f);
  Tap(popup.buttonRevive);
  EXPECT_EQ(Toasts(), (std::vector<std::string>{"Watch video failed! Try again!"}));
  EXPECT_TRUE(popup.isShow);
  EXPECT_TRUE(popup.countdownRunning());
  // 1.5 s before the tap and 4 s after it make 5.5 s, just past the end of the countdown, so the
  // failed attempt neither stopped nor restarted it.
  Seconds(4.0f);
  EXPECT_EQ(respawns_, 1);
  EXPECT_EQ(revives_, 0);
}

TEST_F(RevivePopupTest, WithRewardedButtonsOffOnlyTheDeclineIsOffered) {
  // The flag is static and is put back before the first expectation, so a failing check cannot
  // leave it off for other tests. It is true again when Show runs, and the button must still be
  // hidden: the choice is made while the popup is set up.
  frame::Utils_UIController::on_off_reward_button = false;
  Pelmo_RevivePopup& popup = MakePopup();
  frame::Utils_UIController::on_off_reward_button = true;
  popup.Show();
  EXPECT_FALSE(popup.buttonRevive->gameObject().activeSelf());
  EXPECT_TRUE(popup.buttonNoThanks->gameObject().activeInHierarchy());
  // The actions stay stored between showings.
  Tap(popup.buttonNoThanks);
  Seconds(1.0f);
  popup.Show();
  // The second decline must reach the same callback as the first, without SetCallbacks being
  // called again; that makes two respawns in all.
  Tap(popup.buttonNoThanks);
  EXPECT_EQ(respawns_, 2);
}

}  // namespace
}  // namespace gameplay::testing
