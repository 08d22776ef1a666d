// The rate-the-app popup: once per installation, stars, review and store page.
#include <gtest/gtest.h>

#include "device/review/local_review_service.h"
#include "device/system/local_device_info.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/ui_driver.h"
#include "frame/boot/init_game.h"
#include "frame/popup/ui_build.h"
#include "frame/rate/button_scale.h"
#include "frame/rate/rate_manager.h"
#include "frame/rate/rate_popup.h"
#include "frame/rate/rate_popup_builder.h"
#include "frame/save/save_store.h"
#include "frame/settings/game_settings.h"
#include "frame/util/store_page.h"
#include "tests/frame/boot_fixture.h"

namespace frame {
namespace {

// Each test gets a manager with its own canvas. Tests that need a visible popup start from
// ShownPopup, and phone() exposes the local device so that a test can check which URLs were
// opened.
class RateTest : public testing::BootFixture {
 protected:
  // Template and canvas are handed over in the AddComponentWith callback. The canvas object goes
  // in as well because the manager removes it when the popup has already been shown on this
  // installation.
  RateManager& Manager() {
    engine::Canvas& canvas = UiBuild::Canvas("RateCanvas", nullptr, 60);
    return Create("Rate").AddComponentWith<RateManager>([&](RateManager& m) {
      m.ratePopupTemplate = &BuildRatePopup;
      m.canvasTrans = &canvas.gameObject();
    });
  }
  // Works once per saved profile, because showing the popup sets the rate-done flag and later
  // attempts return false. The remote switch is turned on first, since TryShowRatePopup refuses
  // without it.
  G_RatePopup& ShownPopup() {
    InitGame::on_off_rate = true;
    RateManager& manager = Manager();
    EXPECT_TRUE(RateManager::TryShowRatePopup());
    StepSeconds(1.3f);  // fade in, slide up
    return *manager.popup();
  }
  device::LocalDeviceInfo& phone() { return *device::DeviceServices::LocalSystem(); }
};

TEST_F(RateTest, ShowsOncePerInstallationWhenTheRemoteSwitchIsOn) {
  RateManager& manager = Manager();
  InitGame::on_off_rate = false;
  EXPECT_FALSE(RateManager::TryShowRatePopup());
  // A refusal caused by the switch must not use up the single showing, so the flag has to stay
  // false here.
  EXPECT_FALSE(SaveStore::GetRateDone());
  InitGame::on_off_rate = true;
  EXPECT_TRUE(RateManager::TryShowRatePopup());
  EXPECT_TRUE(SaveStore::GetRateDone());  // saved at show time
  EXPECT_TRUE(RateManager::PopupShowing);
  EXPECT_NE(manager.popup(), nullptr);
  EXPECT_FALSE(RateManager::TryShowRatePopup());

  // After a restart the canvas is removed and the popup never shows again.
  Relaunch();
  // The switch is on again after the restart, which leaves the saved flag as the reason for the
  // refusal below.
  InitGame::on_off_rate = true;
  Manager();
  Step();
  EXPECT_EQ(runtime().Find("RateCanvas"), nullptr);
  EXPECT_FALSE(RateManager::TryShowRatePopup());
}

TEST_F(RateTest, NoManagerNoPopup) {
  // With the switch on and nothing saved, the missing manager is what makes the call return false.
  InitGame::on_off_rate = true;
  EXPECT_FALSE(RateManager::TryShowRatePopup());
}

TEST_F(RateTest, FewerThanFiveStarsOpenTheFeedbackUntilTheBackdropIsTapped) {
  G_RatePopup& popup = ShownPopup();
  EXPECT_FLOAT_EQ(popup.canvasGroup->alpha(), 1.0f);
  EXPECT_FLOAT_EQ(popup.container->anchoredPosition().y, 0.0f);
  ASSERT_TRUE(engine::UiDriver::Tap("RateCanvas/RatePopup/Container/Stars/Star3"));
  // Object names count from 1 and indexes from 0: Star3 is index 2, so stars 0, 1 and 2 light up
  // while 3 and 4 stay off.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(popup.starsOn[i]->activeSelf(), i <= 2) << i;
  EXPECT_TRUE(popup.feedbackShown());
  EXPECT_FALSE(popup.titleObject->activeSelf());
  EXPECT_TRUE(popup.objSubmitGreen->activeSelf());
  StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(popup.feedbackObj->transform().localScale().x, 1.0f);
  EXPECT_TRUE(RateManager::PopupShowing);
  // Five stars afterwards still start the review.
  popup.OnStarClick(4);
  // Long enough for the review to launch and for the popup to close behind it.
  StepSeconds(2.5f);
  EXPECT_FALSE(RateManager::PopupShowing);
  EXPECT_FALSE(popup.canvas->enabled());
  EXPECT_FALSE(popup.hasReviewInfo());  // used by the launch
  // The review launched without an error, so the store page was not needed.
  EXPECT_TRUE(phone().OpenedUrls().empty());
}

TEST_F(RateTest, BackdropClosesThePopup) {
  G_RatePopup& popup = ShownPopup();
  // Index 1 means two stars, which opens the feedback and leaves the popup up until the backdrop
  // is tapped.
  popup.OnStarClick(1);
  // A tap beside the body lands on the backdrop.
  const engine::TapResult tap = engine::UiDriver::TapAt({20.0f, 20.0f});
  ASSERT_TRUE(tap.clicked);
  EXPECT_EQ(tap.clicked->name(), "Backdrop");
  StepSeconds(0.45f);
  EXPECT_FALSE(RateManager::PopupShowing);
  EXPECT_FLOAT_EQ(popup.canvasGroup->alpha(), 0.0f);
}

TEST_F(RateTest, ReviewErrorsFallBackToTheStorePage) {
  // Only the launch is made to fail. The request for review information still succeeds, so the
  // error arrives after the fifth star is clicked.
  device::DeviceServices::LocalReview()->Settings().launchError = device::ReviewError::Internal;
  G_RatePopup& popup = ShownPopup();
  popup.OnStarClick(4);
  StepSeconds(3.0f);
  ASSERT_EQ(phone().OpenedUrls().size(), 1u);
  EXPECT_EQ(phone().OpenedUrls()[0], StorePage::Address());
  EXPECT_EQ(StorePage::Address(), "market://details?id=com.example.minigamehub");
}

TEST_F(RateTest, UnavailableReviewInformationIsAskedAgainWithTheStoreAsFallback) {
  // Must be set before ShownPopup, because the popup makes its first request while it is being
  // shown.
  device::DeviceServices::LocalReview()->Settings().requestError = device::ReviewError::Unavailable;
  G_RatePopup& popup = ShownPopup();
  EXPECT_FALSE(popup.hasReviewInfo());
  EXPECT_TRUE(phone().OpenedUrls().empty());  // the first request had no fallback
  // With no information in hand, the click requests it again. This second request fails too, and
  // this time the failure opens the store page.
  popup.OnStarClick(4);
  StepSeconds(1.0f);
  EXPECT_EQ(phone().OpenedUrls().size(), 1u);
}

TEST_F(RateTest, ButtonScaleGrowsAtItsSpeedOnRealTime) {
  engine::GameObject& button = Create("Button");
  ButtonScale& scale = button.AddComponent<ButtonScale>();
  // Stops scaled time, so any growth seen below must come from real time.
  engine::Time::SetTimeScale(0.0f);
  engine::PointerEventData data;
  scale.OnPointerDown(data);
  StepSeconds(0.05f);
  // After 0.05 s at speed 1 the scale is near 1.05. The next 0.06 s brings the total to 0.11 s,
  // past the 0.1 s needed, and the scale stops at exactly 1.1.
  EXPECT_LT(button.transform().localScale().x, 1.1f);  // 0.1 s at speed 1
  StepSeconds(0.06f);
  EXPECT_FLOAT_EQ(button.transform().localScale().x, 1.1f);
  scale.OnPointerExit(data);
  StepSeconds(0.11f);
  EXPECT_FLOAT_EQ(button.transform().localScale().x, 1.0f);
  scale.OnPointerEnter(data);
  StepSeconds(0.11f);
  EXPECT_FLOAT_EQ(button.transform().localScale().x, 1.1f);
  // The time scale is static, so it is put back before another test runs.
  engine::Time::SetTimeScale(1.0f);
}

}  // namespace
}  // namespace frame
