// The facade's interstitial rules against the device stand-ins: start of
// ads, grace period, gate, capping, forced requests, ad breaks, idle
// interstitials and the high-engagement second interstitial.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "device/system/local_device_info.h"
#include "engine/input/input_system.h"
#include "frame/rate/rate_manager.h"
#include "frame/settings/game_settings.h"
#include "tests/frame/ads_manager_fixture.h"

namespace frame {
namespace {

using where = AdsManager::where;

// Adds nothing to the facade's fixture; it is the common base from which the suites below take
// their own set-up or parameters.
class InterstitialRulesTest : public testing::AdsManagerFixture {};

// Lifts the three conditions one by one, in the order consent, boot, internet, and checks after
// each of the first two that no adapter has appeared. A start that ignored one condition would
// fail at that step.
TEST_F(InterstitialRulesTest, NetworksStartOnlyAfterConsentTheBootAndTheInternet) {
  ConsentGate::Initialized = false;
  InitGame::InitAds = false;
  device::DeviceServices::LocalSystem()->SetInternetReachable(false);
  AdsManager& ads = CreateAds(false);
  Seconds(3);
  EXPECT_FALSE(ads.adapter);
  ConsentGate::Initialized = true;
  Seconds(2);
  EXPECT_FALSE(ads.adapter);
  InitGame::InitAds = true;
  Seconds(3);
  EXPECT_FALSE(ads.adapter) << "waits for the internet";
  EXPECT_FALSE(device::DeviceServices::LocalMediation()->IsInitialized());

  device::DeviceServices::LocalSystem()->SetInternetReachable(true);
  // Ten frames are allowed for the facade to notice the connection, so the start need not happen
  // in the very next frame.
  Seconds(1.25f);
  ASSERT_TRUE(ads.adapter);
  EXPECT_EQ(ads.adapter->gameObject().name(), "adapter");
  EXPECT_EQ(ads.adapter->transform().parent(), &ads.transform());
  EXPECT_EQ(ads.appOpenAdManager->unitId, SaveStore::GetOpenAdId());
}

TEST_F(InterstitialRulesTest, ASecondFacadeRemovesItsOwnObject) {
  AdsManager& first = CreateAds();
  // The second facade gets an object of its own because the whole object is removed, not just the
  // component. The first one stays the instance, and the removal is checked after a frame has run.
  engine::GameObject& second = Create("Second");
  second.AddComponent<AdsManager>();
  Frames(1);
  EXPECT_EQ(AdsManager::Instance(), &first);
  EXPECT_EQ(engine::Runtime::Current()->Find("Second"), nullptr);
}

// A saved count of 0 makes this the first launch and selects the first-open duration; 1 or more
// selects the later-open one.
struct GraceCase {
  int savedOpenCount;  // launches before this one
  int expectedSeconds;
};

class GraceTest : public InterstitialRulesTest, public ::testing::WithParamInterface<GraceCase> {};

TEST_P(GraceTest, NoInterstitialBeforeTheGracePeriodOfThisLaunch) {
  SaveStore::SetNoInterDurationFirstOpen(40);
  SaveStore::SetNoInterDurationLaterOpen(30);
  SaveStore::SetOpenCount(GetParam().savedOpenCount);
  AdsManager& ads = CreateAds();
  const float grace = static_cast<float>(GetParam().expectedSeconds);
  // The checks sit around the limit: for 40 seconds the first comes at 39.5 and the second, after
  // another 0.75, at 40.25.
  Seconds(grace - 0.5f);
  EXPECT_FALSE(ads.CanShowInterstitial());
  ads.ShowInterstitial(-1, where::inter_back_home);
  // A request refused by the grace period is not even logged as a call, unlike one refused by
  // capping.
  EXPECT_EQ(CountEvent("ads_inters_call_show"), 0);
  Seconds(0.75f);
  EXPECT_TRUE(ads.CanShowInterstitial());
  ads.ShowInterstitial(-1, where::inter_back_home);
  Frames(2);
  EXPECT_EQ(InterShows(), 1);
}

INSTANTIATE_TEST_SUITE_P(Launches, GraceTest,
                         ::testing::Values(GraceCase{0, 40}, GraceCase{1, 30}, GraceCase{6, 30}));

TEST_F(InterstitialRulesTest, GraceTimeDoesNotRunWhileAdsAreOffOrTheGameIsPaused) {
  SaveStore::SetNoInterDurationFirstOpen(40);
  SaveStore::SetAdsOn(false);
  AdsManager& ads = CreateAds();
  Seconds(50);
  EXPECT_EQ(ads.grace_elapsed, 0);

  SaveStore::SetAdsOn(true);
  // The store was changed while the facade was running, so it is told to read its settings again.
  ads.ReadSettings();
  Seconds(10);
  engine::Application::SetPaused(true);
  Seconds(50);
  engine::Application::SetPaused(false);
  Seconds(10);
  // Only the two unpaused stretches of 10 seconds count; the 50 with ads off and the 50 paused add
  // nothing. The tolerance is a little more than one frame, and 20 is still short of the 40
  // required.
  EXPECT_NEAR(ads.grace_elapsed, 20, 0.2);
  EXPECT_FALSE(ads.CanShowInterstitial());
}

// One combination of switches and rate state, with the expected answer of the gate. The name
// becomes part of the test name, so it must be unique and made of letters and digits.
struct GateCase {
  const char* name;
  bool rateOn, rateDone, ratePopupShowing, adsOn, interOn;
  bool open;
};

class GateTest : public InterstitialRulesTest, public ::testing::WithParamInterface<GateCase> {
 protected:
  void TearDown() override {
    // Sets the flag back, so that rows which turn it on do not affect later tests.
    GameSettings::RateDone = false;
    InterstitialRulesTest::TearDown();
  }
};

TEST_P(GateTest, TheGateFollowsTheRatePopupAndTheSwitches) {
  const GateCase& c = GetParam();
  // All values are stored before the ads start, because the boot object and the facade take them
  // over from there.
  SaveStore::SetAdsOn(c.adsOn);
  SaveStore::SetInterAdOn(c.interOn);
  SaveStore::SetRateOn(c.rateOn);  // the boot object copies it
  GameSettings::RateDone = c.rateDone;
  RateManager::PopupShowing = c.ratePopupShowing;
  AdsManager& ads = StartAds();
  EXPECT_EQ(ads.CanShowInterstitial(), c.open);
  ads.ShowInterstitial(-1, where::inter_back_home);
  // Forcing does not open a closed gate. When the gate is open the count is still 1 and not 2: the
  // first request has its ad on screen, and two frames later the ad break has added no show of its
  // own.
  ads.ShowAdBreakInterstitial(2, where::inter_checkpoint_reached, true);
  Frames(2);
  EXPECT_EQ(InterShows(), c.open ? 1 : 0);
  EXPECT_EQ(CountEvent("ads_inters_call_show") > 0, c.open);
}

// The rate switch decides whether the popup matters. With it on, a rating never done or a popup on
// screen closes the gate; with it off, a showing popup is ignored. The popup row has the rating
// done, so that the popup alone is what closes the gate.
INSTANTIATE_TEST_SUITE_P(
    Cases, GateTest,
    ::testing::Values(GateCase{"allOn", false, false, false, true, true, true},
                      GateCase{"rateNeverDone", true, false, false, true, true, false},
                      GateCase{"rateDone", true, true, false, true, true, true},
                      GateCase{"ratePopupShowing", true, true, true, true, true, false},
                      GateCase{"popupWithoutRateSwitch", false, false, true, true, true, true},
                      GateCase{"adsOff", false, false, false, false, true, false},
                      GateCase{"interOff", false, false, false, true, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InterstitialRulesTest, AShownInterstitialIsLoggedStepByStep) {
  PlayMiniGame(4);
  AdsManager& ads = StartAds();
  int shown = 0;
  ads.ShowInterstitial(4, where::inter_close_popup, false, [&] { ++shown; });
  UntilClosed();
  // The replacement has to finish loading first, since its load event is the last entry in the
  // expected list.
  ASSERT_TRUE(StepUntil([] { return AdsFormatState::inter_status == ads_status::loaded; }));
  EXPECT_EQ(shown, 1);
  // Compares the complete log, so an extra, missing or reordered event fails. The interstitial
  // load appears twice: once at the start and once for the replacement after the close.
  EXPECT_EQ(EventNames(),
            (std::vector<std::string>{"ads_inters_load_success", "ads_rewarded_load_success",
                                      "ads_inters_call_show", "ads_inters_passed_capping_time",
                                      "ads_inters_displayed", "ads_inters_displayed_game",
                                      "ad_impression", "ads_inters_load_success"}));
  EXPECT_EQ(Param(LastEvent("ads_inters_call_show"), "placement"), "inter_close_popup");
  // The parameter carries the log name from the game list, not the number: index 4 gives
  // "minigame_dig".
  EXPECT_EQ(Param(LastEvent("ads_inters_displayed_game"), "minigame_index"), "minigame_dig");
  std::vector<std::string> sent;
  for (const auto& a : Attributions()) sent.push_back(a.name);
  // Attribution gets a different sequence: interstitial availability is sent when a show is asked
  // for, after the call event, and not when the ad loads.
  EXPECT_EQ(sent, (std::vector<std::string>{"af_rewarded_available", "af_inters_call_show",
                                            "af_inters_available", "af_inters_passed_capping_time",
                                            "af_inters_displayed"}));
  EXPECT_EQ(LastAttribution("af_inters_displayed").values.at("placement"), "inter_close_popup");
}

TEST_F(InterstitialRulesTest, InTheHubTheDisplayIsLoggedAsHome) {
  AdsManager& ads = StartAds();
  ads.ShowInterstitial(-1, where::inter_back_home);
  UntilClosed();
  EXPECT_EQ(CountEvent("ads_inters_displayed_home"), 1);
  // The home event has no parameter set at all, which is different from an empty one.
  EXPECT_FALSE(LastEvent("ads_inters_displayed_home").parameters.has_value());
  EXPECT_EQ(CountEvent("ads_inters_displayed_game"), 0);
}

TEST_F(InterstitialRulesTest, AnInterstitialThatIsNotLoadedLogsTheCallAndEnds) {
  Mediation().Settings().interstitial.fillRate = 0;
  AdsManager& ads = CreateAds();
  ASSERT_TRUE(StepUntil([] { return AdsFormatState::inter_status == ads_status::load_failed; }));
  int failed = 0;
  // The failure callback stays uncalled: a request that finds no loaded ad just ends, so callers
  // cannot count on either callback to continue.
  ads.ShowInterstitial(-1, where::inter_back_home, false, {}, [&] { ++failed; });
  EXPECT_EQ(CountEvent("ads_inters_call_show"), 1);
  EXPECT_EQ(CountAttribution("af_inters_available"), 0);
  EXPECT_EQ(InterShows(), 0);
  EXPECT_EQ(failed, 0);
  // Analytics gets the code together with the message, attribution only the message.
  EXPECT_EQ(Param(LastEvent("ads_inters_load_fail"), "errormsg"), "code 204: No fill");
  EXPECT_EQ(LastAttribution("af_inters_load_fail").values.at("errormsg"), "No fill");
}

// Capping: what came before, how long after its request, whether forced.
struct CappingCase {
  const char* name;
  const char* before;  // "", "interstitial", "rewarded"
  // Counted in game time from the facade's last_inter_time, not from the moment the earlier ad
  // closed.
  float secondsAfter;
  bool force;
  bool shows;
};

class CappingTest : public InterstitialRulesTest,
                    public ::testing::WithParamInterface<CappingCase> {};

TEST_P(CappingTest, InterstitialsAreCappedUnlessForced) {
  const CappingCase& c = GetParam();
  SaveStore::SetInterCappingTime(30);
  AdsManager& ads = StartAds();
  // Copied into a string so that the comparisons below compare text and not pointers.
  const std::string before = c.before;
  if (before == "interstitial") ads.ShowInterstitial(-1, where::inter_back_home);
  if (before == "rewarded") ads.ShowRewarded(-1, {}, {}, where::rw_free);
  if (!before.empty()) {
    UntilClosed();
    // Waits for the replacement ad. Without it a refused show could come from a missing ad instead
    // of from capping.
    ASSERT_TRUE(StepUntil([] { return AdsFormatState::inter_status == ads_status::loaded; }));
  }
  UntilGameTime(ads.last_inter_time + c.secondsAfter);
  // Only the increase is compared, because the earlier interstitial is already in the count.
  const int showsBefore = InterShows();
  ads.ShowInterstitial(-1, where::inter_close_popup, c.force);
  Frames(1);
  EXPECT_EQ(InterShows() - showsBefore, c.shows ? 1 : 0);
  // The call is logged even when capping then refuses the show.
  EXPECT_EQ(Param(LastEvent("ads_inters_call_show"), "placement"), "inter_close_popup");
}

// The limit is strict: exactly 30 seconds after is still capped, and 30.25, two frames later, is
// not. The forced row gets through at 10 seconds, where the unforced one is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, CappingTest,
    ::testing::Values(CappingCase{"first", "", 0, false, true},
                      CappingCase{"tenAfterAnInterstitial", "interstitial", 10, false, false},
                      CappingCase{"forcedTenAfter", "interstitial", 10, true, true},
                      CappingCase{"atTheCappingTime", "interstitial", 30, false, false},
                      CappingCase{"pastTheCappingTime", "interstitial", 30.25f, false, true},
                      CappingCase{"tenAfterARewarded", "rewarded", 10, false, false},
                      CappingCase{"pastAfterARewarded", "rewarded", 31, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

class AdBreakTest : public InterstitialRulesTest {
 protected:
  // The second interstitial of high engagement is switched off so that it cannot add to the show
  // counts. The game is set to 2, which is flagged for ad breaks.
  void SetUp() override {
    InterstitialRulesTest::SetUp();
    SaveStore::SetAdsBreakTime(35);
    SaveStore::SetHighEngagementOn(false);
    PlayMiniGame(2);
  }
};

TEST_F(AdBreakTest, AnAdBreakFollowsEveryAdsBreakTimeBehindTheOverlay) {
  AdsManager& ads = StartAds();
  ads.adapter->InitBanner();
  Seconds(2);
  ads.ShowBanner();
  ASSERT_TRUE(Mediation().BannerState("local-banner")->visible);
  // Just before 35 seconds nothing may have started; 0.35 seconds later exactly one ad break must
  // have.
  UntilGameTime(34.75f);
  EXPECT_TRUE(AdBreaks().empty());
  UntilGameTime(35.1f);
  ASSERT_EQ(AdBreaks().size(), 1u);
  EXPECT_NEAR(AdBreaks()[0], 35, 0.2);
  EXPECT_FALSE(Mediation().BannerState("local-banner")->visible) << "hidden under the overlay";
  EXPECT_EQ(Param(LastEvent("ads_inters_call_show"), "placement"), "inter_ad_break");
  // The overlay has started and the call is logged, but the interstitial itself follows only
  // within the next half second. AdBreaks and InterShows therefore differ for that time.
  EXPECT_EQ(InterShows(), 0);
  Seconds(0.5f);
  EXPECT_EQ(InterShows(), 1);
  UntilClosed();
  Seconds(0.5f);
  EXPECT_TRUE(Mediation().BannerState("local-banner")->visible) << "back after the overlay";
  // The next one is counted from the last interstitial.
  const float shownAt = ads.last_inter_time;
  // Counted from the interstitial and not from the start of the first overlay, so the second break
  // comes a little later than 70 seconds.
  UntilGameTime(shownAt + 35 + 0.1f);
  ASSERT_EQ(AdBreaks().size(), 2u);
  EXPECT_NEAR(AdBreaks()[1], shownAt + 35, 0.2);
}

TEST_F(AdBreakTest, ASecondRequestInsideTheOverlayIsDroppedBeforeItLogsOrHidesAnything) {
  AdsManager& ads = StartAds();
  ads.adapter->InitBanner();
  Seconds(2);
  // Both requests are forced, so capping cannot be the reason the second one is dropped; the
  // running overlay is.
  ads.ShowAdBreakInterstitial(2, where::inter_checkpoint_reached, true);
  Frames(2);
  ASSERT_EQ(AdBreaks().size(), 1u);
  const std::vector<std::string> once = {"ads_inters_call_show", "ads_inters_passed_capping_time"};
  const std::vector<std::string> twins = {"af_inters_call_show", "af_inters_passed_capping_time"};
  ads.ShowBanner();  // a game may ask for its banner while the overlay runs
  ads.ShowAdBreakInterstitial(2, where::inter_player_respawn, true);
  Frames(2);
  for (const std::string& name : once) EXPECT_EQ(CountEvent(name), 1) << name;
  for (const std::string& name : twins) EXPECT_EQ(CountAttribution(name), 1) << name;
  EXPECT_EQ(Param(LastEvent("ads_inters_call_show"), "placement"), "inter_checkpoint_reached");
  EXPECT_TRUE(Mediation().BannerState("local-banner")->visible) << "not hidden for the drop";
  Seconds(0.5f);
  EXPECT_EQ(InterShows(), 1);
  UntilClosed();
  Seconds(1.0f);
  // Looks again after the close, to be sure the dropped request was not merely kept for later.
  EXPECT_EQ(InterShows(), 1);
  EXPECT_EQ(AdBreaks().size(), 1u);
}

TEST_F(AdBreakTest, ADueAdBreakIsTriedAtEveryFiveSecondStepUntilOneIsLoaded) {
  // The break is due at 35 seconds but no ad is there at 35, 40 or 45. The load ends before 49.5,
  // and the next step at 50 starts the break. The tries in between log no call.
  Mediation().Settings().interstitial.loadSeconds = 47;
  CreateAds();
  UntilGameTime(49.5f);
  EXPECT_TRUE(AdBreaks().empty());
  EXPECT_EQ(CountEvent("ads_inters_call_show"), 0);
  ASSERT_EQ(AdsFormatState::inter_status, ads_status::loaded);
  UntilGameTime(50.1f);
  ASSERT_EQ(AdBreaks().size(), 1u);
  EXPECT_NEAR(AdBreaks()[0], 50, 0.2);
}

TEST_F(AdBreakTest, AnyOtherInterstitialOrRewardedRequestRestartsTheCount) {
  AdsManager& ads = StartAds();
  UntilGameTime(20);
  ads.ShowRewarded(2, {}, {}, where::rw_boost_speed);
  UntilClosed();
  // The new count starts at the rewarded request. Asked at about 20 seconds, it moves the break
  // from 35 to about 55, so the check at 34.5 seconds after the request lies well past the old due
  // time.
  const float askedAt = ads.last_rewarded_time;
  UntilGameTime(askedAt + 34.5f);
  EXPECT_TRUE(AdBreaks().empty());
  UntilGameTime(askedAt + 35.5f);
  ASSERT_EQ(AdBreaks().size(), 1u);
}

TEST_F(AdBreakTest, InTheHubNeitherTheAdBreakNorTheIdleTimerAdvances) {
  PlayMiniGame(-1);
  AdsManager& ads = StartAds();
  Seconds(100);
  EXPECT_TRUE(AdBreaks().empty());
  // Exactly zero: in the hub the timers stand still, instead of running on with only the show held
  // back.
  EXPECT_EQ(ads.ads_break_elapsed, 0);
  EXPECT_EQ(ads.afk_elapsed, 0);
}

TEST_F(AdBreakTest, WithAdBreaksOffNeitherAdBreakIdleNorCheckpointInterstitialsShow) {
  SaveStore::SetAdsBreakOn(false);
  // Choosing the idle game shows that the ad-break switch governs idle interstitials too, not just
  // timed breaks and the two checkpoint placements.
  PlayMiniGame(3);  // idle interstitials
  AdsManager& ads = StartAds();
  Seconds(100);
  ads.ShowAdBreakInterstitial(2, where::inter_checkpoint_reached);
  ads.ShowAdBreakInterstitial(2, where::inter_player_respawn);
  Frames(2);
  EXPECT_TRUE(AdBreaks().empty());
  EXPECT_EQ(CountEvent("ads_inters_call_show"), 0);
  EXPECT_EQ(InterShows(), 0);
}

TEST_F(AdBreakTest, CheckpointInterstitialsAreCappedButNotForced) {
  SaveStore::SetInterCappingTime(30);
  AdsManager& ads = StartAds();
  ads.ShowInterstitial(2, where::inter_close_popup);
  UntilClosed();
  ASSERT_TRUE(StepUntil([] { return AdsFormatState::inter_status == ads_status::loaded; }));
  ads.ShowAdBreakInterstitial(2, where::inter_checkpoint_reached);
  Seconds(1);
  // The capped request never reaches the overlay, yet the call count of 2 below shows that it was
  // logged.
  EXPECT_TRUE(AdBreaks().empty());
  EXPECT_EQ(CountEvent("ads_inters_call_show"), 2);
  // 31 seconds is past the 30-second cap but short of the 35-second ad break, so the overlay that
  // follows belongs to the checkpoint request.
  UntilGameTime(ads.last_inter_time + 31);
  ads.ShowAdBreakInterstitial(2, where::inter_checkpoint_reached);
  Frames(1);
  EXPECT_EQ(AdBreaks().size(), 1u);
}

class IdleTest : public InterstitialRulesTest {
 protected:
  // Idle time is set to 20 seconds and the game to 3, which is flagged for idle interstitials
  // only.
  void SetUp() override {
    InterstitialRulesTest::SetUp();
    SaveStore::SetAfkInterCappingTime(20);
    SaveStore::SetHighEngagementOn(false);
    PlayMiniGame(3);
  }
  engine::InputSystem& input() { return runtime().Service<engine::InputSystem>(); }
};

TEST_F(IdleTest, AnIdleInterstitialFollowsTwentySecondsWithoutATouch) {
  StartAds();
  UntilGameTime(19.8f);
  EXPECT_TRUE(AdBreaks().empty());
  UntilGameTime(20.3f);
  // Idle interstitials run behind the same overlay as ad breaks and are counted in the same list,
  // so only the placement tells them apart.
  ASSERT_EQ(AdBreaks().size(), 1u);
  EXPECT_EQ(Param(LastEvent("ads_inters_call_show"), "placement"), "inter_afk");
  Seconds(0.75f);
  EXPECT_EQ(InterShows(), 1);
}

TEST_F(IdleTest, AGameFlaggedForBothHasAdBreaksOnly) {
  SaveStore::SetAdsBreakTime(35);
  PlayMiniGame(5);
  StartAds();
  // Passing 20 seconds without an overlay shows that the idle timer has no effect in a game with
  // both flags; the break then comes at its own 35 seconds.
  UntilGameTime(34.75f);
  EXPECT_TRUE(AdBreaks().empty());
  UntilGameTime(35.25f);
  ASSERT_EQ(AdBreaks().size(), 1u);
  EXPECT_EQ(Param(LastEvent("ads_inters_call_show"), "placement"), "inter_ad_break");
}

TEST_F(IdleTest, AFingerOnTheScreenStartsTheIdleTimeAgain) {
  StartAds();
  UntilGameTime(10);
  // The finger stays down from 10 to 25 seconds. Idle time counts from the release, so the
  // interstitial is due at 45; counting from the first touch would bring it at 30.
  input().PostPointerDown(0, {100, 100});
  UntilGameTime(25);
  input().PostPointerUp(0, {100, 100});
  UntilGameTime(44.5f);
  EXPECT_TRUE(AdBreaks().empty());
  UntilGameTime(45.5f);
  ASSERT_EQ(AdBreaks().size(), 1u);
}

// Lets two ad breaks pass, one before and one after the 60-second threshold, and expects an extra
// interstitial only after the later one. That makes three shows from two overlays.
TEST_F(InterstitialRulesTest, HighEngagementAddsASecondInterstitialAfterTheAdBreak) {
  SaveStore::SetAdsBreakTime(35);
  SaveStore::SetHighEngagementTime(1);       // 60 s
  SaveStore::SetHighEngagementDuration(10);  // spacing
  SaveStore::SetDelayCall(1500);
  // A short load time lets the replacement arrive soon after an ad closes, which the second
  // interstitial depends on.
  Mediation().Settings().interstitial.loadSeconds = 0.25;
  PlayMiniGame(2);
  AdsManager& ads = StartAds();
  // The first ad break (35 s) comes before 60 s: no second interstitial.
  UntilGameTime(40);
  EXPECT_EQ(AdBreaks().size(), 1u);
  EXPECT_FALSE(ads.second_inter_scheduled);
  EXPECT_EQ(InterShows(), 1);
  // The next one is past 60 s and 10 s past the mark: a second follows.
  ASSERT_TRUE(StepUntil([&] { return InterShows() == 3; }, 60));
  // The wait above needs its longer limit: this break is due 35 seconds after the interstitial
  // shown at about 35.5, so beyond 70, while the default of 30 seconds from 40 would end at 70.
  EXPECT_EQ(AdBreaks().size(), 2u);
  EXPECT_EQ(CountEvent("ads_inters_reload_pass1"), 1);
  UntilClosed();
  EXPECT_EQ(CountEvent("ads_inters_reload_success1"), 1);
  EXPECT_FALSE(ads.second_inter_running);
  // The mark moves to about one second after the second ad break began, so the spacing to any
  // further second interstitial starts from there.
  EXPECT_NEAR(ads.high_engagement_mark, AdBreaks()[1] + 1, 0.2);
}

}  // namespace
}  // namespace frame
