// The settings popup and the two system popups of the hub.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "device/system/local_device_info.h"
#include "engine/core/time.h"
#include "frame/boot/consent_gate.h"
#include "frame/hub/system_popups.h"
#include "frame/hub/utils_ui_controller.h"
#include "frame/save/save_store.h"
#include "frame/util/time_freeze.h"
#include "frame/util/version_text.h"
#include "tests/frame/hub_fixture.h"

namespace frame {
namespace {

using testing::Game;
using testing::MakeList;

// Checks the settings popup, the forced-update popup and the no-internet popup by driving the hub
// with frame steps and button taps. A test writes its saved switches first and then loads the hub
// with EnterHub, or by hand where the boot must still be pending. After that it steps time and
// looks at popup flags, object activity, recorded ad calls and the engine's time scale. Tests that
// need a restart call Relaunch, register the scenes again and re-enter the hub. The popup
// accessors go through live singletons, so they are usable only once the home scene has loaded.
class HubPopupsTest : public testing::HubFixture {
 protected:
  void SetUp() override {
    HubFixture::SetUp();
    list_ = MakeList({Game("first", "Placeholder")});
  }
  SettingPopup& Settings() { return *hub().settingPopup; }
  // EXPECT is used because ASSERT returns from a void function and this one returns a reference. A
  // failed tap is therefore reported, but the caller still goes on with a popup that did not open,
  // which is why the first test asserts isShow. The half second lets the opening finish.
  SettingPopup& OpenSettings() {
    EXPECT_TRUE(engine::UiDriver::Tap(FrameScenes::kSettingsButtonPath));
    StepSeconds(0.5f);
    return Settings();
  }
  Utils_UIController& watcher() { return *Utils_UIController::Instance(); }
  NoInternetPopup& noInternet() { return *watcher().noInternetPopup; }
  ForceUpdatePopup& forceUpdate() { return *watcher().forceUpdatePopup; }
};

TEST_F(HubPopupsTest, SwitchesAndSensitivityPersistAcrossARestart) {
  EnterHub();
  SettingPopup& popup = OpenSettings();
  ASSERT_TRUE(popup.isShow);
  EXPECT_EQ(ads_.Count("mrec show"), 1);
  // Defaults: every switch on, sensitivity 0.025 inside the slider's range.
  EXPECT_TRUE(popup.musicOn->activeSelf());
  EXPECT_FALSE(popup.musicOff->activeSelf());
  EXPECT_GT(popup.sensitivitySliderBar->value(), 0.0f);
  EXPECT_LT(popup.sensitivitySliderBar->value(), 1.0f);
  // Runs the slider mapping forwards, min + value * (max - min), because the slider holds a
  // position from 0 to 1 and not the sensitivity itself. The tolerance absorbs float rounding on
  // the way there and back.
  EXPECT_NEAR(
      popup.minSpeed + popup.sensitivitySliderBar->value() * (popup.maxSpeed - popup.minSpeed),
      0.025f, 1e-5f);

  ASSERT_TRUE(engine::UiDriver::TapLabel("Music"));
  ASSERT_TRUE(engine::UiDriver::TapLabel("Vibration"));
  EXPECT_FALSE(popup.musicOn->activeSelf());
  EXPECT_TRUE(popup.musicOff->activeSelf());
  EXPECT_TRUE(popup.vibrationOff->activeSelf());
  EXPECT_TRUE(popup.soundOn->activeSelf());
  // Setting the slider from code must reach the popup's change handler, or the static sensitivity
  // would keep its old value. Position 1 gives min + (max - min), which is maxSpeed.
  popup.sensitivitySliderBar->SetValue(1.0f);
  EXPECT_FLOAT_EQ(GameSettings::Sensitivity, popup.maxSpeed);

  Relaunch();
  FrameScenes::Register();
  EnterHub();
  // Read before the popup is opened, so the settings must already be right without its help. The
  // icons are checked afterwards on a popup fetched anew.
  EXPECT_FALSE(GameSettings::MusicOn);
  EXPECT_TRUE(GameSettings::SoundOn);
  EXPECT_FALSE(GameSettings::VibrationOn);
  SettingPopup& again = OpenSettings();
  EXPECT_TRUE(again.musicOff->activeSelf());
  EXPECT_TRUE(again.vibrationOff->activeSelf());
  EXPECT_TRUE(again.soundOn->activeSelf());
  EXPECT_FLOAT_EQ(again.sensitivitySliderBar->value(), 1.0f);
}

TEST_F(HubPopupsTest, SliderMapsIntoTheRangeClamped) {
  SettingPopup popup;  // the class's own range, 1 to 10
  // With a range of 1 to 10, position 0.5 gives 1 + 0.5 * 9 = 5.5. A position of -2 counts as 0
  // and gives 1, and 3 counts as 1 and gives 10. The first element spells out std::pair so that
  // the list's type can be deduced; the bare braces after it cannot supply it.
  for (auto [value, sensitivity] :
       {std::pair{0.5f, 5.5f}, {0.0f, 1.0f}, {1.0f, 10.0f}, {-2.0f, 1.0f}, {3.0f, 10.0f}}) {
    popup.OnSensitivityChanged(value);
    EXPECT_FLOAT_EQ(GameSettings::Sensitivity, sensitivity) << value;
  }
}

TEST_F(HubPopupsTest, ClosingTheSettingsRestoresTheBannerAndAsksForTheCloseInterstitial) {
  EnterHub();
  OpenSettings();
  ASSERT_TRUE(
      engine::UiDriver::Tap(std::string(FrameScenes::kSettingsPopupPath) + "/Main/CloseButton"));
  // The flag drops and both ad calls are made at the tap itself. The object is only required to be
  // inactive 0.3 seconds later, which leaves room for a closing animation.
  EXPECT_FALSE(Settings().isShow);
  EXPECT_EQ(ads_.Count("mrec hide restore"), 1);
  EXPECT_EQ(ads_.Count("interstitial inter_close_popup -1"), 1);
  StepSeconds(0.3f);
  EXPECT_FALSE(Settings().gameObject().activeSelf());
}

TEST_F(HubPopupsTest, PrivacyButtonShowsWhenTheConsentSdkRequiresIt) {
  for (bool required : {false, true}) {
    SCOPED_TRACE(required);
    // Set before the hub loads, so the popup finds the requirement in place whenever it decides on
    // the button.
    ConsentGate::RequireCmp = required;
    EnterHub();
    EXPECT_EQ(OpenSettings().btnConsent->gameObject().activeSelf(), required);
    Relaunch();
    FrameScenes::Register();
  }
}

TEST_F(HubPopupsTest, VersionsCompareAsDotSeparatedWholeNumbers) {
  struct Case {
    const char* app;
    const char* min;
    bool update;
  };
  // The installed version comes first, the minimum second. Parts compare as numbers: 1.9 is below
  // 1.10 because 9 < 10, though as text it would sort above. In 1.4.1 against 1.5 the second part
  // decides, 4 < 5. If either side does not parse (an empty string, a letter, an empty part as in
  // 1..4), no update is demanded, so a bad remote value cannot lock players out.
  for (const Case c :
       {Case{"1.4", "1.5", true}, Case{"1.5", "1.5", false}, Case{"1.9", "1.10", true},
        Case{"1.10", "1.9", false}, Case{"1.4.1", "1.5", true}, Case{"1.5.0", "1.5", false},
        Case{"2.0", "1.99.99", false}, Case{"1.4", "1.x", false}, Case{"", "1.5", false},
        Case{"1..4", "1.5", false}}) {
    EXPECT_EQ(Utils_UIController::UpdateRequired(c.app, c.min), c.update)
        << c.app << " vs " << c.min;
  }
  // A sign is refused even though -2 is a whole number, while spaces around the whole version are
  // accepted.
  EXPECT_FALSE(VersionText::Parse("1.-2"));
  EXPECT_EQ(*VersionText::Parse(" 3.2.1 "), (std::vector<long>{3, 2, 1}));
}

TEST_F(HubPopupsTest, ForceUpdateFreezesTheGameForGoodOnceLoadingHasCompleted) {
  SaveStore::SetAppUpdateMinVersion("9.0");
  InitGame::LoadCompleted = false;
  // The profile and the load are written out because EnterHub would set LoadCompleted to true, and
  // this test needs the hub up while the boot is still pending.
  engine::GameObject& profile = Create("Profile");
  profile.AddComponentWith<GameSettings>([this](GameSettings& s) { s.m_minigames = &list_; });
  profile.DontDestroyOnLoad();
  runtime().sceneManager().LoadScene(std::string(FrameScenes::kHomeScene));
  StepSeconds(1.0f);
  EXPECT_FALSE(forceUpdate().isShow);  // waits for the boot
  InitGame::LoadCompleted = true;
  Step(2);
  EXPECT_TRUE(forceUpdate().isShow);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  StepSeconds(0.6f);
  EXPECT_FLOAT_EQ(forceUpdate().main->alpha(), 1.0f);  // faded in on real time
  ASSERT_TRUE(engine::UiDriver::TapLabel("Update"));
  EXPECT_EQ(phone().OpenedUrls().back(), "market://details?id=com.example.minigamehub");
  // A connection blip comes and goes; the game stays frozen.
  SetOnline(false);
  Step(2);
  EXPECT_TRUE(noInternet().isShow);
  SetOnline(true);
  StepSeconds(1.0f);
  EXPECT_FALSE(noInternet().gameObject().activeSelf());
  // Two popups had frozen time. Closing one must not put the scale back to 1 while the other is
  // still showing.
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_TRUE(forceUpdate().isShow);
}

TEST_F(HubPopupsTest, UpdateSwitchOffOrAVersionThatDoesNotParseShowsNothing) {
  SaveStore::SetAppUpdateMinVersion("1.x");
  EnterHub();
  Step(3);
  EXPECT_FALSE(forceUpdate().isShow);
  EXPECT_TRUE(logs_.Contains(engine::LogLevel::Warning, "is not a version"));
  Relaunch();
  FrameScenes::Register();
  // A minimum of 9.0 triggered the popup in the previous test, so here only the switch can be what
  // holds it back.
  SaveStore::SetAppUpdateMinVersion("9.0");
  SaveStore::SetAppUpdateOn(false);
  EnterHub();
  Step(3);
  EXPECT_FALSE(forceUpdate().isShow);
}

TEST_F(HubPopupsTest, NoInternetFreezesUntilTheConnectionReturnsAndFadesOutOnce) {
  EnterHub();
  SetOnline(false);
  Step();
  ASSERT_TRUE(noInternet().isShow);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  // At time scale 0 the game clock gains nothing per frame, so exact equality is right even for a
  // double.
  const double frozen = engine::Time::timeAsDouble();
  StepSeconds(2.0f);
  EXPECT_EQ(engine::Time::timeAsDouble(), frozen);
  ASSERT_TRUE(engine::UiDriver::TapLabel("Open settings"));
  EXPECT_EQ(phone().WirelessSettingsOpened(), 1);

  SetOnline(true);
  Step();
  EXPECT_FALSE(noInternet().isShow);
  // The freeze lasts through the fade: at about 0.45 seconds the popup is still active and the
  // scale still 0, and 0.1 seconds later both are released. The fade has to run on unscaled time,
  // since scaled time stands still here.
  StepSeconds(0.45f);
  EXPECT_TRUE(noInternet().gameObject().activeSelf());  // still fading
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  StepSeconds(0.1f);
  EXPECT_FALSE(noInternet().gameObject().activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);

  // A second loss shows it again.
  SetOnline(false);
  Step();
  EXPECT_TRUE(noInternet().isShow);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  SetOnline(true);
  // Long enough for a whole fade. A freeze left over from the first loss would keep the scale at 0
  // here.
  StepSeconds(0.6f);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(HubPopupsTest, NoInternetWaitsForTheBootAndFollowsTheRemoteSwitch) {
  InitGame::LoadCompleted = false;
  SetOnline(false);
  engine::GameObject& profile = Create("Profile");
  profile.AddComponentWith<GameSettings>([this](GameSettings& s) { s.m_minigames = &list_; });
  profile.DontDestroyOnLoad();
  runtime().sceneManager().LoadScene(std::string(FrameScenes::kHomeScene));
  StepSeconds(1.0f);
  EXPECT_FALSE(noInternet().isShow);
  InitGame::LoadCompleted = true;
  Step(2);
  EXPECT_TRUE(noInternet().isShow);

  Relaunch();
  FrameScenes::Register();
  // Written before the hub loads, so the check is already off when the boot counts as done.
  SaveStore::SetNoInternetCheckOn(false);
  EnterHub();
  StepSeconds(1.0f);
  EXPECT_FALSE(noInternet().isShow);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(HubPopupsTest, RewardButtonSwitchIsReadAgainAfterTheBoot) {
  SaveStore::SetRewardButtonOn(false);
  EnterHub();
  Step(2);
  EXPECT_FALSE(Utils_UIController::on_off_reward_button);
}

}  // namespace
}  // namespace frame
