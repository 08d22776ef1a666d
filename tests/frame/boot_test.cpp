// The boot object: launch count, loading timing, the held home-scene load,
// the ads start and the two overlays.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "device/consent/local_consent_sdk.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/image.h"
#include "frame/boot/analytics_service_initializer.h"
#include "frame/boot/consent_gate.h"
#include "frame/boot/f_init.h"
#include "frame/boot/init_game.h"
#include "frame/save/save_store.h"
#include "tests/frame/boot_fixture.h"

namespace frame {
namespace {

class BootTest : public testing::BootFixture {
 protected:
  void SetUp() override {
    BootFixture::SetUp();
    engine::SceneRegistry::Register("Home", 1,
                                    [](engine::Scene& s) { s.CreateGameObject("Home"); });
  }

  // Builds the boot object with its loading canvas as a child. Without a bar, "process" stays
  // null, which lets a test check that loading runs on time alone.
  InitGame& Boot(bool withBar = true) {
    engine::GameObject& go = Create("Boot");
    go.AddComponent<AnalyticsServiceInitializer>();
    go.AddComponent<ConsentGate>();
    engine::GameObject& canvas = Create("LoadingCanvas", &go.transform());
    canvas.SetActive(false);
    engine::Image* bar =
        withBar ? &Create("Bar", &canvas.transform()).AddComponent<engine::Image>() : nullptr;
    return go.AddComponentWith<InitGame>([&](InitGame& boot) {
      boot.loadingCanvas = &canvas;
      boot.process = bar;
    });
  }
  // Seconds of frames until the home scene is active (capped).
  float SecondsUntilHome(float cap = 30.0f) {
    // Counts frames of 1/60 s, not game time, so seconds spent frozen are included. The cap ends
    // the loop when the scene does not come, and the caller's check on the returned time then
    // fails.
    float t = 0.0f;
    while (ActiveScene() != "Home" && t < cap) {
      Step();
      t += 1.0f / 60.0f;
    }
    return t;
  }
};

TEST_F(BootTest, CountsLaunchesAcrossRunsButNotForASecondBootObject) {
  InitGame& boot = Boot();
  EXPECT_EQ(boot.openCount(), 1);
  EXPECT_EQ(SaveStore::GetOpenCount(), 1);
  // The second boot object must remove itself without raising the saved count or replacing the
  // instance.
  Create("Second").AddComponent<InitGame>();
  Step();
  EXPECT_EQ(SaveStore::GetOpenCount(), 1);
  EXPECT_EQ(runtime().Find("Second"), nullptr);
  EXPECT_EQ(InitGame::Instance(), &boot);
  Relaunch();
  // The count is saved, so it outlives the restart and the new run reads 2.
  EXPECT_EQ(Boot().openCount(), 2);
}

TEST_F(BootTest, HomeSceneActivatesAfterTheLoadingTimeAndTwoSecondsOfFinish) {
  InitGame& boot = Boot();
  StepSeconds(3.0f);
  EXPECT_TRUE(InitGame::config_loaded);
  EXPECT_TRUE(InitGame::InitAds);  // the first one-second step after configuration
  EXPECT_TRUE(boot.loadingCanvas->activeSelf());
  EXPECT_GT(boot.process->fillAmount(), 0.0f);
  EXPECT_LT(boot.process->fillAmount(), 0.9f);
  // The default loading time of 9 s plus 2 s of finish makes 11 s. Here 10.9 s have passed, so the
  // home scene must still be held back, and it must follow within the next 0.3 s.
  StepSeconds(7.9f);
  EXPECT_NE(ActiveScene(), "Home");
  EXPECT_FALSE(InitGame::LoadCompleted);
  const float rest = SecondsUntilHome();
  EXPECT_LT(rest, 0.3f);
  EXPECT_TRUE(InitGame::LoadCompleted);
  EXPECT_FALSE(boot.loadingCanvas->activeSelf());
  EXPECT_EQ(InitGame::Instance(), &boot);  // the boot object survives the load
}

TEST_F(BootTest, TableOfLoadingTimes) {
  // The expected time is the saved loading time plus the 2 s finish: 9 gives 11, 3 gives 5, and 0
  // leaves just the 2. The row without a bar must take as long as the one with it.
  struct Case {
    int savedSeconds;
    bool bar;
    float home;  // seconds until the home scene is active
  };
  for (const Case c :
       {Case{9, true, 11.0f}, Case{3, true, 5.0f}, Case{0, true, 2.0f}, Case{3, false, 5.0f}}) {
    SCOPED_TRACE(c.savedSeconds);
    engine::Prefs::SetInt("loading_duration", c.savedSeconds);
    Boot(c.bar);
    EXPECT_NEAR(SecondsUntilHome(), c.home, 0.1f);
    EXPECT_TRUE(InitGame::InitAds);
    Relaunch();
    // Each relaunch begins a new run, so the scene is registered again before the next case.
    engine::SceneRegistry::Register("Home", 1,
                                    [](engine::Scene& s) { s.CreateGameObject("Home"); });
  }
}

TEST_F(BootTest, WithoutConfigurationAdsStartAtTheFinishAndTheFullTimeRuns) {
  // Offline, no configuration arrives, and the ads wait for the end of the 9 s loading time: not
  // yet started at 8.9 s, started by 9.1 s.
  SetOnline(false);
  Boot();
  StepSeconds(8.9f);
  EXPECT_FALSE(InitGame::InitAds);
  StepSeconds(0.2f);
  EXPECT_TRUE(InitGame::InitAds);
  EXPECT_NEAR(SecondsUntilHome(), 2.0f, 0.1f);
}

TEST_F(BootTest, AppOpenEndsTheLoadingFromTheStepAfterAdsStartOnlyWhenTheRuleAllows) {
  // The app-open ad shows when one is loaded and either this is not the first launch or the switch
  // allows it on the first. The second and third rows pass by one of these each; the first lacks
  // both, and the last has no loaded ad.
  struct Case {
    int launch;  // 1: first launch
    bool firstOpenSwitch;
    bool loaded;
    bool expectAppOpen;
  };
  for (const Case c : {Case{1, false, true, false}, Case{1, true, true, true},
                       Case{2, false, true, true}, Case{2, true, false, false}}) {
    SCOPED_TRACE(::testing::Message() << "launch " << c.launch << " switch " << c.firstOpenSwitch
                                      << " loaded " << c.loaded);
    // Boot adds one to the saved count, so it starts one lower: 0 makes this launch the first.
    SaveStore::SetOpenCount(c.launch - 1);
    remote().SetServerValues(nlohmann::json{{"show_open_ads_first_open", c.firstOpenSwitch}});
    ads_.appOpenLoaded = c.loaded;
    // The recorder belongs to the fixture and outlives the relaunch, so calls from the previous
    // case must be cleared.
    ads_.calls.clear();
    Boot();
    // Configuration arrives in the first second: ads start at step 1, the
    // app-open rule is tested from step 2.
    StepSeconds(1.9f);
    EXPECT_EQ(ads_.Count("app open"), 0);
    StepSeconds(0.2f);
    EXPECT_EQ(ads_.Count("app open"), c.expectAppOpen ? 1 : 0);
    // 2.1 s have passed by now. An app-open ad cuts the loading short and leaves just the 2 s
    // finish; otherwise 11 - 2.1 = 8.9 s remain.
    EXPECT_NEAR(SecondsUntilHome(), c.expectAppOpen ? 2.0f : 8.9f, 0.15f);
    Relaunch();
    engine::SceneRegistry::Register("Home", 1,
                                    [](engine::Scene& s) { s.CreateGameObject("Home"); });
  }
}

TEST_F(BootTest, BannerIsCreatedOnceTheAdapterExistsAndShownTwoSecondsLater) {
  SaveStore::SetAdsOn(true);
  remote().SetServerValues(nlohmann::json::object());
  Boot();
  SecondsUntilHome();
  StepSeconds(3.0f);
  EXPECT_EQ(ads_.Count("banner init"), 0);  // waits for the adapter
  ads_.adapter = true;
  Step();
  EXPECT_EQ(ads_.Count("banner init"), 1);
  // The two seconds run from the banner's creation: not shown after 1.9 s, shown once by 2.1 s.
  StepSeconds(1.9f);
  EXPECT_EQ(ads_.Count("banner show"), 0);
  StepSeconds(0.2f);
  EXPECT_EQ(ads_.Count("banner show"), 1);
}

TEST_F(BootTest, ConsentFormFreezesTheLoading) {
  device::DeviceServices::LocalConsent()->Settings().scenario = device::ConsentScenario::Required;
  device::DeviceServices::LocalConsent()->Settings().userResponseSeconds = 5.0;
  Boot();
  // The form waits for 5 s of real time; game time stands still meanwhile.
  EXPECT_NEAR(SecondsUntilHome(), 11.0f + 5.0f, 0.5f);
}

TEST_F(BootTest, AdBreakOverlayRunsItsActionsAndIgnoresASecondRequestWhileItRuns) {
  InitGame& boot = Boot();
  engine::GameObject& overlay = Create("AdBreak");
  overlay.SetActive(false);
  boot.adBreak = &overlay;
  boot.fillAdBreakImage = &Create("Fill").AddComponent<engine::Image>();
  // Marks an MREC as showing beforehand, so that the overlay has one to bring back when it ends.
  ads_.mrecShowing = true;
  int mid = 0, end = 0, secondMid = 0;
  boot.ShowAdBreakOverlay([&] { ++mid; }, [&] { ++end; });
  StepSeconds(0.2f);
  // Arrives 0.2 s into the first run and is dropped, not queued: secondMid is still 0 after the
  // overlay has closed.
  boot.ShowAdBreakOverlay([&] { ++secondMid; }, {});
  EXPECT_TRUE(overlay.activeSelf());
  // At 0.6 s the middle action has run but not the end action; by 1.1 s both have run once.
  StepSeconds(0.4f);
  EXPECT_EQ(mid, 1);
  EXPECT_EQ(end, 0);
  StepSeconds(0.5f);
  EXPECT_EQ(end, 1);
  EXPECT_EQ(secondMid, 0);
  EXPECT_FALSE(overlay.activeSelf());
  EXPECT_EQ(ads_.Count("mrec show"), 1);  // the MREC comes back
  EXPECT_FALSE(boot.IsAdBreakOverlayRunning());
  boot.ShowAdBreakOverlay([&] { ++secondMid; }, {});
  StepSeconds(0.6f);
  EXPECT_EQ(secondMid, 1);  // accepted once the first has ended
}

TEST_F(BootTest, ResumeOverlayIsSingleEntryAndShowsALoadedAppOpen) {
  InitGame& boot = Boot();
  engine::GameObject& overlay = Create("AppOpenOverlay");
  overlay.SetActive(false);
  boot.loadingAoa = &overlay;
  ads_.appOpenLoaded = true;
  ads_.calls.clear();
  boot.ShowResumeAppOpen();
  // The second call comes while the overlay is up and must do nothing, so a single "mrec hide" is
  // recorded.
  boot.ShowResumeAppOpen();
  EXPECT_TRUE(overlay.activeSelf());
  EXPECT_EQ(ads_.Count("mrec hide"), 1);
  StepSeconds(1.05f);
  EXPECT_EQ(ads_.Count("app open"), 1);
  StepSeconds(2.0f);
  EXPECT_FALSE(boot.isLoadingAOA);
  EXPECT_FALSE(overlay.activeSelf());
  StepSeconds(0.5f);
  // The banner returns a little after the overlay has closed, hence the extra half second.
  EXPECT_EQ(ads_.Count("banner show"), 1);
}

TEST_F(BootTest, SimpleBootLoadsHomeWithoutCountingOrStartingAds) {
  engine::GameObject& go = Create("Boot");
  engine::GameObject& canvas = Create("LoadingCanvas", &go.transform());
  engine::Image& bar = Create("Bar", &canvas.transform()).AddComponent<engine::Image>();
  go.AddComponentWith<F_Init>([&](F_Init& f) {
    f.loadingCanvas = &canvas;
    f.process = &bar;
  });
  // 9 s of bar, 0.75 s to the ready flag, activation on the next frame.
  EXPECT_NEAR(SecondsUntilHome(), 9.75f, 0.1f);
  // F_Init reaches the home scene without touching the saved launch count or the static flags that
  // InitGame sets.
  EXPECT_EQ(SaveStore::GetOpenCount(), 0);
  EXPECT_FALSE(InitGame::InitAds);
  EXPECT_FALSE(InitGame::LoadCompleted);
}

}  // namespace
}  // namespace frame
