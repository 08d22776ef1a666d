// The 67 popups on the lane: rebirth, upgrade shop (its buttons, its
// tutorial step and its zone), world zone, stats and key popups.
#include <gtest/gtest.h>

#include "engine/ui/ui_driver.h"

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "frame/audio/audio_manager.h"
#include "frame/settings/game_settings.h"
#include "games/g67/g67_notify_manager.h"
#include "games/g67/g67_tutorial_state.h"
#include "tests/games/g67/g67_ui_fixture.h"

namespace g67::testing {
namespace {

using Upgrade = G67_DollarsManager::Upgrade;

// Builds the screens, works them through buttons, zones and tutorial steps, and reads back texts,
// flags, sounds and ad requests. SetUp gives each test new screens; the test then sets the
// balance, stats or rebirth values it needs and shows a popup. Money reaches the screens through
// the wallet, so the wallet's floor and cap hold here too. Binding, hiding and destroying can take
// a frame or a short wait, which makes the Frames and Seconds calls part of the scenario. The
// tutorial state is static, so tests compare its progress with a value read just before.
class G67UiPopupsTest : public G67UiFixture {
 protected:
  void SetUp() override {
    G67UiFixture::SetUp();
    s_ = BuildScreens();
  }
  // Adds the difference to the present balance: going from 5000 to 100 adds -4900. Because this is
  // a normal AddDollars call, listeners hear of it, and a target above the rebirth price would be
  // cut to that price.
  void SetDollars(std::int64_t dollars) { progress_.wallet->AddDollars(dollars - progress_.wallet->GetDollars()); }
  static std::string TextOf(const engine::Ref<engine::Text>& t) { return t ? t->text() : "<none>"; }
  // An audio service with one one-shot source and the popup clip.
  void MakeAudio() {
    // SoundOn is static; setting it here overwrites whatever an earlier test left behind.
    frame::GameSettings::SoundOn = true;
    Build([&] {
      engine::GameObject& go = Create("Audio");
      engine::AudioSource& source = Create("Sound", &go.transform()).AddComponent<engine::AudioSource>();
      go.AddComponentWith<frame::AudioManager>([&](frame::AudioManager& a) {
        a.soundSources = {engine::Ref<engine::AudioSource>(&source)};
        a.m_popupSound = engine::MakeAudioClip("popup", 0.3f);
      });
    });
  }
  // Counts one-shot plays of the popup clip. The comparison adds 0 or 1 per event, so other event
  // kinds recorded for the same clip don't count.
  int PopupSounds() {
    int n = 0;
    for (const engine::AudioEvent& e : runtime().Service<engine::AudioMixer>().EventsFor("popup")) {
      n += e.kind == engine::AudioEventKind::PlayOneShot;
    }
    return n;
  }

  Screens s_;
};

TEST_F(G67UiPopupsTest, TheRebirthPopupShowsTheWayToThePriceAndTheNextMultiplier) {
  // Half of the 5000 rebirth price, hence 50% and a fill of 0.5.
  SetDollars(2500);
  progress_.rebirth->rewardMultiplier = 1.25f;
  s_.rebirth->Show();
  Frames(1);
  EXPECT_EQ(TextOf(s_.rebirth->_percent), "50%");
  EXPECT_FLOAT_EQ(s_.rebirth->_fillBar->fillAmount(), 0.5f);
  EXPECT_EQ(TextOf(s_.rebirth->_requirmentText), "Need 5000$");
  // The popup shows the multiplier the player would have after the rebirth: 1.25 + 0.25 = 1.5.
  EXPECT_EQ(TextOf(s_.rebirth->_multyAfterRebirth), "Reward x1.5");
  // While shown it follows the wallet.
  SetDollars(4999);
  // 4999 / 5000 is 99.98%, and the text cuts it to 99, so 100% can't show before the price is
  // really reached. No frame passes after SetDollars, so the text has to change within the wallet
  // call itself.
  EXPECT_EQ(TextOf(s_.rebirth->_percent), "99%");
}

TEST_F(G67UiPopupsTest, TheRebirthButtonHidesThePopupWhetherOrNotTheRebirthHappened) {
  struct Case {
    const char* name;
    std::int64_t dollars;
    int rebirths;
  };
  // The order of the cases matters, since both run on the same progress: the failed try must leave
  // the count at 0 before the paid one brings it to 1.
  for (const Case& c : {Case{"too few dollars", 100, 0}, Case{"enough dollars", 5000, 1}}) {
    SetDollars(c.dollars);
    s_.rebirth->Show();
    Seconds(0.5f);
    s_.rebirth->_rebirthButton->onClick().Raise();
    // The object is switched off some time after Hide is called, so both the flag and the active
    // state are read after this wait.
    Seconds(0.5f);
    EXPECT_EQ(progress_.rebirth->currentRebirths, c.rebirths) << c.name;
    EXPECT_FALSE(s_.rebirth->isShow) << c.name;
    EXPECT_FALSE(s_.rebirth->gameObject().activeSelf()) << c.name;
  }
  // After the rebirth the next multiplier is the new one + 0.25.
  s_.rebirth->Show();
  Frames(1);
  // The rebirth raised the multiplier from 1 to 1.25, and the popup adds the next 0.25.
  EXPECT_EQ(TextOf(s_.rebirth->_multyAfterRebirth), "Reward x1.5");
}

TEST_F(G67UiPopupsTest, TheShopShowsTheMaximumHealthNotTheCurrentOne) {
  player_.heal->AddMaxHealth(200);
  // The maximum goes from 100 to 300 and current health rises with it, so losing 180 leaves 120.
  // The two values now differ, and the shop must show 300.
  player_.heal->ChangeHealth(-180);
  ASSERT_EQ(player_.heal->GetHealth(), 120);
  s_.shop->Show();
  Frames(1);
  EXPECT_EQ(TextOf(s_.shop->_Before_healthText), "300 HP");
  // The preview adds one upgrade to the maximum: 300 + 200 = 500. The current health would have
  // given 320.
  EXPECT_EQ(TextOf(s_.shop->_After_healthText), "500");
  EXPECT_EQ(TextOf(s_.shop->_Before_speedText), "Lv 20");
  EXPECT_EQ(TextOf(s_.shop->_After_speedText), "Lv 21");
  EXPECT_EQ(TextOf(s_.shop->_Before_dollarText), "600");
  EXPECT_EQ(TextOf(s_.shop->_After_dollarText), "800");
  EXPECT_EQ(TextOf(s_.shop->_requirmentSpeedText), "Cost $200");
}

TEST_F(G67UiPopupsTest, TheThreeShopButtonsBuyTheirUpgradesAndTheTextsFollow) {
  s_.shop->Show();
  Frames(1);
  struct Case {
    const char* name;
    engine::Ref<engine::Button> button;
    Upgrade kind;
    engine::Ref<engine::Text> before;
    std::string after;
  };
  const std::vector<Case> cases = {
      {"speed", s_.shop->_upgradeSpeedButton, Upgrade::Speed, s_.shop->_Before_speedText, "Lv 21"},
      {"health", s_.shop->_upgradeHealthButton, Upgrade::Health, s_.shop->_Before_healthText, "300 HP"},
      {"reward", s_.shop->_upgradeDollarButton, Upgrade::DollarReward, s_.shop->_Before_dollarText, "800"},
  };
  // Each upgrade keeps its own price, so with the balance put back to 1000 every round pays 200,
  // leaves 800 and raises that price to 214.
  for (const Case& c : cases) {
    SetDollars(1000);
    c.button->onClick().Raise();
    EXPECT_EQ(progress_.wallet->GetDollars(), 800) << c.name;
    EXPECT_EQ(progress_.wallet->Price(c.kind), 214) << c.name;
    // Read straight after the click with no frame between, so the shop must rewrite its texts as
    // part of the purchase.
    EXPECT_EQ(TextOf(c.before), c.after) << c.name;
  }
  EXPECT_EQ(player_.speed->GetSpeedLevel(), 21.0f);
  EXPECT_EQ(player_.heal->maxHealth, 300);
  EXPECT_EQ(TextOf(s_.shop->_requirmentHealthText), "Cost $214");
}

TEST_F(G67UiPopupsTest, DuringItsTutorialStepTheSpeedButtonMovesTheTutorialOnBeforeItBuys) {
  // Enough for both speed purchases in this test: 200 + 214 = 414.
  SetDollars(1000);
  G67_TutorialState::SetStep(G67_TutorialState::UpgradeSpeed);
  const int progressBefore = G67_TutorialState::Progress();
  s_.shop->OnStepBegin();
  EXPECT_TRUE(s_.shop->isShow);
  EXPECT_TRUE(s_.shop->IsActive());
  EXPECT_TRUE(s_.shop->_bgTutor->activeSelf());
  EXPECT_TRUE(s_.shop->_handTutor->activeSelf());
  EXPECT_EQ(lane_.hint->text(), G67_ShopDollarUI::kHint);
  // An ASSERT, because the lines below dereference the canvas.
  ASSERT_NE(s_.shop->tutorialCanvas(), nullptr);
  // The canvas exists at once, but its own sorting only takes effect after the following frames.
  // Checking both states pins down that delay.
  EXPECT_FALSE(s_.shop->tutorialCanvas()->overrideSorting());
  Frames(2);
  EXPECT_TRUE(s_.shop->tutorialCanvas()->overrideSorting());
  // Above the popups' canvas (order 40), so a tap reaches it through the overlay.
  EXPECT_EQ(s_.shop->tutorialCanvas()->sortingOrder(), 40 + G67_ShopDollarUI::kTutorialSortingOrder);

  // A tap sent through the UI rather than a raised onClick, so it fails if the tutorial overlay
  // covers the button.
  EXPECT_TRUE(engine::UiDriver::Tap(s_.shop->_upgradeSpeedButton->gameObject()));
  EXPECT_EQ(G67_TutorialState::Progress(), progressBefore + 1);
  EXPECT_EQ(lane_.notify->pendingNextSteps(), 1);
  // The same tap also bought the upgrade, from level 20 to 21.
  EXPECT_EQ(player_.speed->GetSpeedLevel(), 21.0f);

  s_.shop->OnStepEnd();
  // The added canvas is gone only after this frame. It must not stay on the speed button's rect,
  // where it would keep its own sorting order outside the tutorial.
  Frames(1);
  EXPECT_FALSE(s_.shop->IsActive());
  EXPECT_FALSE(s_.shop->_bgTutor->activeSelf());
  EXPECT_EQ(s_.shop->tutorialCanvas(), nullptr);
  EXPECT_EQ(s_.shop->_speedRect->gameObject().GetComponent<engine::Canvas>(), nullptr);
  // Outside the step the button only buys.
  s_.shop->_upgradeSpeedButton->onClick().Raise();
  EXPECT_EQ(G67_TutorialState::Progress(), progressBefore + 1);
  EXPECT_EQ(player_.speed->GetSpeedLevel(), 22.0f);
}

TEST_F(G67UiPopupsTest, EachUpgradeButtonMovesTheTutorialOnOnlyInItsOwnStep) {
  // Every button is clicked once in each of the three steps, so each upgrade is bought three times
  // for 200 + 214 + 228 = 642. The total of 1926 stays within 5000, so no click fails for lack of
  // money.
  SetDollars(5000);
  struct Case {
    int step;
    engine::Button* own;
    std::vector<engine::Button*> others;
  };
  engine::Button* speed = s_.shop->_upgradeSpeedButton.Get();
  engine::Button* health = s_.shop->_upgradeHealthButton.Get();
  engine::Button* reward = s_.shop->_upgradeDollarButton.Get();
  for (const Case& c : {Case{G67_TutorialState::UpgradeSpeed, speed, {health, reward}},
                        Case{G67_TutorialState::UpgradeHeal, health, {speed, reward}},
                        Case{G67_TutorialState::UpgradeDollarReward, reward, {speed, health}}}) {
    G67_TutorialState::SetStep(c.step);
    s_.shop->OnStepBegin();
    Frames(2);  // the shop binds its buttons in its first frame
    const int before = lane_.notify->pendingNextSteps();
    // These clicks still buy, but they must not queue a next step.
    for (engine::Button* other : c.others) other->onClick().Raise();
    EXPECT_EQ(lane_.notify->pendingNextSteps(), before) << c.step;
    c.own->onClick().Raise();
    EXPECT_EQ(lane_.notify->pendingNextSteps(), before + 1) << c.step;
    s_.shop->OnStepEnd();
    Seconds(1.0f);
  }
}

TEST_F(G67UiPopupsTest, TheShopZoneShowsTheShopWhileThePlayerStandsInIt) {
  MakeAudio();
  MoveTo(kShopZone);
  EXPECT_TRUE(s_.shop->isShow);
  EXPECT_EQ(PopupSounds(), 2);  // the popup's own and the zone's
  Seconds(1.0f);
  // Staying inside the zone must not close the shop again.
  EXPECT_TRUE(s_.shop->isShow);
  MoveTo(kOutside);
  Seconds(0.5f);
  EXPECT_FALSE(s_.shop->isShow);
  EXPECT_FALSE(s_.shop->gameObject().activeSelf());
  // During its tutorial step walking in moves the tutorial on.
  const int progressBefore = G67_TutorialState::Progress();
  // The player is outside at this point, so the move below is a new entry into the zone, which is
  // what the step reacts to.
  s_.shopZone->OnStepBegin();
  EXPECT_EQ(lane_.hint->text(), G67_ShopZone::kHint);
  MoveTo(kShopZone);
  EXPECT_EQ(G67_TutorialState::Progress(), progressBefore + 1);
}

TEST_F(G67UiPopupsTest, LeavingTheShopZoneAfterTheShopWasClosedAsksForNoSecondInterstitial) {
  StartAds();
  MoveTo(kShopZone);
  Seconds(0.5f);
  // Closes the shop by its own button while the player still stands in the zone. That makes the
  // single request; leaving the zone afterwards would be the second chance to ask.
  s_.shop->btnClose->onClick().Raise();
  Frames(1);
  const int requests = CountEvent("ads_inters_call_show");
  EXPECT_EQ(requests, 1);
  UntilClosed();
  MoveTo(kOutside);
  Seconds(0.5f);
  EXPECT_EQ(CountEvent("ads_inters_call_show"), requests);
}

TEST_F(G67UiPopupsTest, TheWorldZoneShowsTheWorldPopupWithTheMapButtons) {
  MoveTo(kWorldZone);
  EXPECT_TRUE(s_.world->isShow);
  ASSERT_TRUE(s_.world->_buttonmap1);
  ASSERT_TRUE(s_.world->_buttonmap2);
}

TEST_F(G67UiPopupsTest, TheStatsPopupWritesItsFiveTexts) {
  player_.heal->AddMaxHealth(200);
  progress_.rebirth->rewardMultiplier = 1.5f;
  progress_.rebirth->currentRebirths = 2;
  s_.stats->Show();
  Frames(1);
  EXPECT_EQ(TextOf(s_.stats->_doubleRebirth), "1.5");
  // The reward with the rebirth multiplier applied: 600 x 1.5 = 900.
  EXPECT_EQ(TextOf(s_.stats->_dollarWinning), "900");
  EXPECT_EQ(TextOf(s_.stats->_rebirth), "2");
  EXPECT_EQ(TextOf(s_.stats->_maxHealth), "300");
  EXPECT_EQ(TextOf(s_.stats->_speed), "20");
  // Upgrades refresh it.
  SetDollars(1000);
  progress_.wallet->UpgradeSpeed();
  EXPECT_EQ(TextOf(s_.stats->_speed), "21");
}

TEST_F(G67UiPopupsTest, TheStatsPopupWithATextMissingWritesNothing) {
  // The four other texts are copied before Show, so the loop below can prove that one missing text
  // stops all the writing and not just its own line.
  const std::vector<engine::Ref<engine::Text>> before = {s_.stats->_doubleRebirth, s_.stats->_dollarWinning,
                                                          s_.stats->_rebirth, s_.stats->_maxHealth};
  s_.stats->_speed = {};
  s_.stats->Show();
  Frames(1);
  for (const auto& t : before) EXPECT_EQ(t->text(), "");
  EXPECT_TRUE(logs_.Contains(engine::LogLevel::Error, "missing one of its five texts"));
}

TEST_F(G67UiPopupsTest, EveryPopupButTheKeyPopupAsksForTheCloseInterstitial) {
  StartAds();
  struct Case {
    const char* name;
    frame::BasePopup* popup;
    int requests;
  };
  const std::vector<Case> cases = {{"rebirth", s_.rebirth, 1}, {"shop", s_.shop, 1}, {"world", s_.world, 1},
                                   {"stats", s_.stats, 1},     {"offer", s_.offer, 1}, {"key", s_.key, 0}};
  for (const Case& c : cases) {
    c.popup->Show();
    Seconds(0.5f);
    // Read after Show and just before Hide, so the difference covers the close alone.
    const int before = CountEvent("ads_inters_call_show");
    c.popup->Hide();
    Frames(1);
    EXPECT_EQ(CountEvent("ads_inters_call_show") - before, c.requests) << c.name;
    UntilClosed();
    Seconds(1.5f);
  }
}

}  // namespace
}  // namespace g67::testing
