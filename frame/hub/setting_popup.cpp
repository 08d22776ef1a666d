/*
 * Links the settings popup's widgets to GameSettings and to the services that act on them.
 * OnCreate subscribes the handlers and shows the stored values; a toggle then stores the new
 * value, updates its marks and, for music and sound, has the audio manager apply it. Show and Hide
 * also drive the advertisements, and GoHome closes the popup before it starts the way back through
 * the loading screen.
 */
#include "frame/hub/setting_popup.h"

#include <algorithm>

#include "frame/ad_requests/ads_facade.h"
#include "frame/audio/audio_manager.h"
#include "frame/boot/consent_gate.h"
#include "frame/boot/consent_service.h"
#include "frame/hub/home_ui_controller.h"
#include "frame/hub/scene_navigator.h"
#include "frame/minigames/minigame_registry.h"
#include "frame/settings/game_settings.h"

namespace frame {

namespace {
void SetPair(const engine::Ref<engine::GameObject>& on, const engine::Ref<engine::GameObject>& off,
             bool value) {
  // The two marks get opposite states, so one of them shows; a missing mark is skipped.
  if (on) on->SetActive(value);
  if (off) off->SetActive(!value);
}
void ApplyAudio() {
  if (AudioManager* audio = AudioManager::Instance()) audio->ApplyAudioSettings();
}
}  // namespace

void SettingPopup::OnCreate() {
  BasePopup::OnCreate();
  if (btnSound) btnSound->onClick().Subscribe([this] { ToggleSound(); });
  if (btnMusic) btnMusic->onClick().Subscribe([this] { ToggleMusic(); });
  if (btnVibration) btnVibration->onClick().Subscribe([this] { ToggleVibration(); });
  if (m_buttonHome) m_buttonHome->onClick().Subscribe([this] { GoHome(); });
  ShowMarks();
  if (engine::Slider* slider = sensitivitySliderBar.Get()) {
    const float range = maxSpeed - minSpeed;
    // Maps the stored sensitivity to the slider's 0 to 1, the reverse of OnSensitivityChanged.
    // Equal limits would divide by zero, so they give 0. The value is set before subscribing, so
    // that showing it doesn't write the setting back.
    slider->SetValue(range != 0.0f ? (GameSettings::Sensitivity - minSpeed) / range : 0.0f);
    slider->onValueChanged().Subscribe([this](float v) { OnSensitivityChanged(v); });
  }
  if (ConsentGate::RequireCmp && btnConsent) {
    btnConsent->gameObject().SetActive(true);
    btnConsent->onClick().Subscribe([] { ConsentService::ShowPrivacyOptionsForm(); });
  }
}

void SettingPopup::ShowMarks() {
  SetPair(soundOn, soundOff, GameSettings::SoundOn);
  SetPair(vibrationOn, vibrationOff, GameSettings::VibrationOn);
  SetPair(musicOn, musicOff, GameSettings::MusicOn);
}

void SettingPopup::Show() {
  BasePopup::Show();
  AdsFacade::Current().ShowMRec();
}

void SettingPopup::Hide() {
  BasePopup::Hide();
  AdsFacade::Current().HideMRec(true);
  // GoHome comes through here too, before ReturnHome has set the index back to -1.
  AdsFacade::Current().ShowInterstitial(MiniGameRegistry::CurrentIndex(),
                                        AdPlacement::inter_close_popup);
}

void SettingPopup::SetHomeButtonVisible(bool visible) {
  if (m_buttonHomeContainer) m_buttonHomeContainer->SetActive(visible);
}

void SettingPopup::ToggleMusic() {
  // The setting changes first, because the marks and ApplyAudio come after it and have to reflect
  // the new value.
  GameSettings::SetMusicOn(!GameSettings::MusicOn);
  SetPair(musicOn, musicOff, GameSettings::MusicOn);
  ApplyAudio();
}

void SettingPopup::ToggleSound() {
  GameSettings::SetSoundOn(!GameSettings::SoundOn);
  SetPair(soundOn, soundOff, GameSettings::SoundOn);
  ApplyAudio();
}

void SettingPopup::ToggleVibration() {
  GameSettings::SetVibrationOn(!GameSettings::VibrationOn);
  SetPair(vibrationOn, vibrationOff, GameSettings::VibrationOn);
}

void SettingPopup::OnSensitivityChanged(float value) {
  // A slider value of 0.5 with limits 0.005 and 0.1 gives 0.005 + 0.5 * 0.095 = 0.0525. The clamp
  // keeps the result within the limits.
  GameSettings::SetCameraSensitivity(minSpeed +
                                     std::clamp(value, 0.0f, 1.0f) * (maxSpeed - minSpeed));
}

void SettingPopup::GoHome() {
  Hide();
  HomeUIController* hub = HomeUIController::Instance();
  if (!hub) return;
  // Passes -1 because no mini-game is being opened. The callback looks up the navigator and the
  // hub afresh, since it runs only when the bar is full.
  hub->ShowLoading(
      -1,
      [] {
        if (SceneNavigator* navigator = SceneNavigator::Instance()) navigator->ReturnHome();
        if (HomeUIController* h = HomeUIController::Instance()) h->ShowHome();
      },
      /*autoHide=*/true, /*showHomeButton=*/false);
}

}  // namespace frame
