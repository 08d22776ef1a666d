// Banner and MREC visibility through the facade: switches, the rate popup,
// the MREC that cannot show restoring the banner, and full-screen ads.
#include <gtest/gtest.h>

#include "frame/ads/ad_mediation_adapter.h"
#include "frame/rate/rate_manager.h"
#include "tests/frame/ads_manager_fixture.h"

namespace frame {
namespace {

using where = AdsManager::where;

class BannerMrecTest : public testing::AdsManagerFixture {
 protected:
  // Creates the banner by hand through the adapter and gives it 16 frames, so that tests start
  // from a banner the SDK already knows.
  AdsManager& StartWithBanner() {
    AdsManager& ads = StartAds();
    ads.adapter->InitBanner();
    Seconds(2);
    return ads;
  }
  // Dereferences the state, so the banner unit must already have been created; tests that run
  // before that ask has_value() instead.
  static bool BannerVisible() { return Mediation().BannerState("local-banner")->visible; }
  static bool MRecVisible() { return Mediation().MRecState("local-mrec")->visible; }
};

TEST_F(BannerMrecTest, AnMrecShowsWhileItsPopupIsOpenAndTheBannerReturnsWhenItCloses) {
  AdsManager& ads = StartWithBanner();
  ads.ShowMRec();
  EXPECT_TRUE(MRecVisible());
  EXPECT_TRUE(ads.mrec_showing);
  EXPECT_EQ(CountEvent("ads_mrec_show_success"), 1);
  // Passing true also brings the banner back; no ShowBanner call is made here.
  ads.HideMRec(true);
  EXPECT_FALSE(MRecVisible());
  EXPECT_FALSE(ads.mrec_showing);
  EXPECT_TRUE(BannerVisible());
}

TEST_F(BannerMrecTest, AnMrecThatCannotShowRestoresTheBanner) {
  // Set before the ads start, so that the first MREC load already fails. The test then waits for
  // that failure, since asking earlier would meet an ad that is still loading.
  Mediation().Settings().mrec.fillRate = 0;
  AdsManager& ads = StartWithBanner();
  ASSERT_TRUE(StepUntil([] { return AdsFormatState::mrec_status == ads_status::load_failed; }));
  // Hides the banner first, so that a visible banner afterwards can only be the work of ShowMRec.
  ads.HideBanner();
  ads.ShowMRec();
  EXPECT_FALSE(MRecVisible());
  EXPECT_TRUE(BannerVisible());
  EXPECT_EQ(CountEvent("ads_mrec_show_success"), 0);
}

TEST_F(BannerMrecTest, NothingShowsWhileTheRatePopupShowsOrTheSwitchesAreOff) {
  AdsManager& ads = StartWithBanner();
  RateManager::PopupShowing = true;
  ads.ShowBanner();
  ads.ShowMRec();
  EXPECT_FALSE(BannerVisible());
  EXPECT_FALSE(MRecVisible());
  RateManager::PopupShowing = false;

  // With the popup gone, the two switches alone must keep both formats hidden. Turning the banner
  // switch on again at the end shows that nothing else was blocking it.
  ads.banner_on = false;
  ads.mrec_on = false;
  ads.ShowBanner();
  ads.ShowMRec();
  EXPECT_FALSE(BannerVisible());
  EXPECT_FALSE(MRecVisible());
  ads.banner_on = true;
  ads.ShowBanner();
  EXPECT_TRUE(BannerVisible());
}

TEST_F(BannerMrecTest, TheAdBreakOverlayHidesBannerAndMrecAndBringsThemBack) {
  // Game 2 is one of the games flagged for ad breaks in the fixture's list.
  PlayMiniGame(2);
  AdsManager& ads = StartWithBanner();
  ads.ShowBanner();
  ads.ShowMRec();
  ads.ShowAdBreakInterstitial(2, where::inter_checkpoint_reached);
  // Checked before any frame is stepped: both formats are hidden within the request itself, well
  // before the interstitial appears.
  EXPECT_FALSE(BannerVisible());
  EXPECT_FALSE(MRecVisible());
  EXPECT_TRUE(ads.mrec_showing) << "remembered for after the ad";
  Seconds(0.75f);
  ASSERT_EQ(InterShows(), 1);
  UntilClosed();
  Seconds(1);
  EXPECT_TRUE(BannerVisible());
  EXPECT_TRUE(MRecVisible());
}

TEST_F(BannerMrecTest, BeforeTheNetworksStartBannerAndMrecRequestsDoNothing) {
  // With this flag false the networks do not start, so the requests below must return without
  // reaching the SDK. The empty request list also proves that no load was begun.
  InitGame::InitAds = false;
  AdsManager& ads = CreateAds(false);
  Seconds(1);
  ads.ShowBanner();
  ads.ShowMRec();
  ads.HideMRec(true);
  ads.HideBanner();
  ads.ShowInterstitial(-1, where::inter_back_home);
  Frames(2);
  EXPECT_TRUE(Mediation().Requests().empty());
}

}  // namespace
}  // namespace frame

namespace frame {
namespace {

class BootBannerTest : public testing::AdsManagerFixture {
 protected:
  // The base SetUp sets both flags to true, so they have to be cleared after it, not before.
  void SetUp() override {
    AdsManagerFixture::SetUp();
    InitGame::InitAds = false;  // the boot object lets ads start
    InitGame::LoadCompleted = false;
  }
};

TEST_F(BootBannerTest, TheBannerIsCreatedHiddenWhenLoadingEndsAndShownTwoSecondsLater) {
  CreateAds();
  // Stops at the first frame in which the banner exists, so createdAt is exact to one frame of 1/8
  // s.
  ASSERT_TRUE(StepUntil([] { return Mediation().BannerState("local-banner").has_value(); }));
  const float createdAt = engine::Time::time();
  EXPECT_TRUE(InitGame::LoadCompleted);
  EXPECT_FALSE(Mediation().BannerState("local-banner")->visible);
  // The two checks lie a quarter of a second, or two frames, either side of the two-second delay.
  UntilGameTime(createdAt + 1.75f);
  EXPECT_FALSE(Mediation().BannerState("local-banner")->visible);
  UntilGameTime(createdAt + 2.25f);
  EXPECT_TRUE(Mediation().BannerState("local-banner")->visible);
  EXPECT_EQ(AdsFormatState::banner_status, ads_status::showing);
}

TEST_F(BootBannerTest, WithAdsOffNoBannerIsCreatedAndItStaysHidden) {
  SaveStore::SetAdsOn(false);
  AdsManager& ads = CreateAds();
  // Long enough to cover both the creation and the two-second delay of the test above. The adapter
  // still exists afterwards: with ads off the networks start, but no banner is requested.
  Seconds(10);
  ASSERT_TRUE(ads.adapter);
  EXPECT_TRUE(InitGame::LoadCompleted);
  EXPECT_FALSE(Mediation().BannerState("local-banner").has_value());
  EXPECT_EQ(CountRequests(device::AdFormat::Banner, device::AdAction::Load), 0);
  EXPECT_EQ(AdsFormatState::banner_status, ads_status::hide);
}

}  // namespace
}  // namespace frame
