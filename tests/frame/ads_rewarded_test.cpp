// The facade's rewarded flow against the device stand-ins: reward on the
// network's reward event, the one-second debounce, the interstitial
// fallback that grants on close, display failures and ads switched off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/frame/ads_manager_fixture.h"

namespace frame {
namespace {

using where = AdsManager::where;

// Counts how often each of the two actions runs, so a test can tell a reward, a failure and a
// request that was ignored, where neither counter moves.
class RewardedTest : public testing::AdsManagerFixture {
 protected:
  void SetUp() override {
    AdsManagerFixture::SetUp();
    // Needed by the tests that read Toasts().
    MakeToasts();
  }
  int rewarded_ = 0;
  int failed_ = 0;
  void Ask(AdsManager& ads, where placement = where::rw_revival) {
    ads.ShowRewarded(
        MiniGameRegistry::CurrentIndex(), [this] { ++rewarded_; }, [this] { ++failed_; },
        placement);
  }
};

TEST_F(RewardedTest, TheRewardIsGrantedOnTheRewardEventAndEveryStepIsLogged) {
  // Has to come before the request, because Ask passes on the index that is current at that
  // moment. Index 5 is the game logged as minigame_lucky below.
  PlayMiniGame(5);
  AdsManager& ads = StartAds();
  Ask(ads, where::rw_lucky_shop_pickaxe);
  Frames(3);
  EXPECT_TRUE(engine::Application::IsPaused());
  EXPECT_EQ(rewarded_, 0) << "not before the reward event";
  UntilClosed();
  EXPECT_EQ(rewarded_, 1);
  EXPECT_EQ(failed_, 0);

  std::vector<std::string> names = EventNames();
  // StartAds waits for the loads, so their events come before those of the show and can be cut off
  // the front.
  names.erase(names.begin(), names.begin() + 2);  // the two first loads
  EXPECT_EQ(names, (std::vector<std::string>{"ads_rewarded_call_show", "ads_rewarded_displayed",
                                             "ads_reward_displayed_game", "ad_impression",
                                             "ads_rewarded_completed"}));
  // The analytics event carries no parameters; the placement travels only with the attribution
  // events checked below.
  EXPECT_FALSE(LastEvent("ads_rewarded_call_show").parameters.has_value());
  EXPECT_EQ(Param(LastEvent("ads_reward_displayed_game"), "minigame_index"), "minigame_lucky");
  for (const char* sent :
       {"af_rewarded_call_show", "af_rewarded_displayed", "af_rewarded_completed"}) {
    EXPECT_EQ(LastAttribution(sent).values.at("placement"), "rw_lucky_shop_pickaxe") << sent;
  }
  // The next rewarded advertisement loads after the close.
  ASSERT_TRUE(StepUntil([] { return AdsFormatState::reward_status == ads_status::loaded; }));
}

TEST_F(RewardedTest, InTheHubTheDisplayIsLoggedAsHome) {
  AdsManager& ads = StartAds();
  Ask(ads);
  UntilClosed();
  EXPECT_EQ(CountEvent("ads_reward_displayed_home"), 1);
  EXPECT_EQ(CountEvent("ads_reward_displayed_game"), 0);
}

TEST_F(RewardedTest, ASecondRequestWithinOneSecondIsIgnoredSilently) {
  auto& s = Mediation().Settings();
  // With no fill for either format, an accepted request fails within the call, so failed_ counts
  // accepted requests.
  s.rewarded.fillRate = s.interstitial.fillRate = 0;
  AdsManager& ads = CreateAds();
  ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(ads.adapter); }));
  Seconds(2);
  Ask(ads);
  EXPECT_EQ(failed_, 1) << "no rewarded and no interstitial: the failure action runs once";
  Seconds(0.5f);
  Ask(ads);
  EXPECT_EQ(failed_, 1);
  EXPECT_EQ(CountEvent("ads_rewarded_call_show"), 1);
  EXPECT_TRUE(Toasts().empty());
  // The second is measured from the last accepted request. Had the ignored one at 0.5 s restarted
  // it, this request would come only 0.75 s later and be dropped too.
  Seconds(0.75f);  // 1.25 s after the first
  Ask(ads);
  EXPECT_EQ(failed_, 2);
  EXPECT_EQ(CountEvent("ads_rewarded_call_show"), 2);
  EXPECT_EQ(rewarded_, 0);
}

TEST_F(RewardedTest, WithoutARewardedAdAnInterstitialGrantsTheRewardWhenItCloses) {
  Mediation().Settings().rewarded.fillRate = 0;
  AdsManager& ads = CreateAds();
  // StartAds cannot be used here, as it also waits for a rewarded ad that never fills.
  ASSERT_TRUE(StepUntil([] { return AdsFormatState::inter_status == ads_status::loaded; }));
  // Neither the gate nor the capping of the facade applies to the fallback.
  ads.last_inter_time = engine::Time::time();
  Ask(ads, where::rw_free);
  Frames(3);
  EXPECT_EQ(InterShows(), 1);
  EXPECT_EQ(RewardedShows(), 0);
  EXPECT_EQ(rewarded_, 0);
  UntilClosed();
  EXPECT_EQ(rewarded_, 1);
  EXPECT_EQ(failed_, 0);
  // The fallback is logged as an interstitial but keeps the placement of the rewarded request. No
  // rewarded completion is logged, although the reward is granted.
  EXPECT_EQ(CountEvent("ads_inters_displayed"), 1);
  EXPECT_EQ(LastAttribution("af_inters_displayed").values.at("placement"), "rw_free");
  EXPECT_EQ(CountEvent("ads_rewarded_completed"), 0);
}

TEST_F(RewardedTest, ADisplayFailureRunsTheFailureActionThenTheToast) {
  // Affects only the display, so the ad still loads and StartAds succeeds.
  Mediation().Settings().rewarded.displayFails = true;
  AdsManager& ads = StartAds();
  Ask(ads);
  ASSERT_TRUE(StepUntil([&] { return failed_ == 1; }));
  EXPECT_EQ(rewarded_, 0);
  // The toast is checked a frame after the failure action has run.
  Frames(1);
  EXPECT_EQ(Toasts(), std::vector<std::string>{"Watch video failed! Try again!"});
  EXPECT_EQ(CountEvent("ads_rewarded_show_fail"), 1);
  EXPECT_EQ(LastAttribution("af_rewarded_show_fail").values.at("errormsg"), "Ad failed to display");
  EXPECT_FALSE(engine::Application::IsPaused());
  // The failed format reloads.
  ASSERT_TRUE(StepUntil([] { return AdsFormatState::reward_status == ads_status::loaded; }));
}

TEST_F(RewardedTest, WithAdsOffOrNoNetworkYetNoAdsAreAvailable) {
  InitGame::InitAds = false;  // the networks never start
  AdsManager& ads = CreateAds(false);
  Seconds(2);
  Ask(ads);
  EXPECT_EQ(Toasts(), std::vector<std::string>{"No ads available!"});

  SaveStore::SetAdsOn(false);
  // The facade picks up the flag while running, so the adapter appears without a new facade.
  InitGame::InitAds = true;
  ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(ads.adapter); }));
  Seconds(2);
  // Puts the last request far into the past, so the debounce cannot swallow this one and hide a
  // missing toast.
  ads.last_rewarded_time = -100;
  Ask(ads);
  ads.ShowInterstitial(-1, where::inter_back_home, true);
  ads.ShowAppOpen();
  Frames(3);
  // Both toasts come from Ask; the interstitial and app-open requests stay silent. Neither action
  // runs when no ads are available, so a caller cannot count on its failure action here.
  EXPECT_EQ(Toasts(), (std::vector<std::string>{"No ads available!", "No ads available!"}));
  EXPECT_EQ(rewarded_ + failed_, 0);
  EXPECT_EQ(CountEvent("ads_rewarded_call_show") + CountEvent("ads_inters_call_show"), 0);
  EXPECT_EQ(InterShows() + RewardedShows(), 0);
  EXPECT_FALSE(AppOpen().IsShowing());
}

}  // namespace
}  // namespace frame
