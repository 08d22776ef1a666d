#pragma once
// The settings popup: music, sound and vibration switches, the camera
// sensitivity slider, the privacy-options button when the consent SDK
// requires one, and the home button that leaves a mini-game (shown only
// while one runs). It shows the MREC while open and asks for the
// "inter_close_popup" interstitial when it closes.

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "frame/popup/base_popup.h"

namespace frame {

class SettingPopup : public BasePopup {
 public:
  engine::Ref<engine::Slider> sensitivitySliderBar;  // 0 to 1
  engine::Ref<engine::Button> btnMusic;
  engine::Ref<engine::Button> btnSound;
  engine::Ref<engine::Button> btnConsent;
  engine::Ref<engine::Button> btnVibration;
  engine::Ref<engine::GameObject> musicOn, musicOff;
  engine::Ref<engine::GameObject> soundOn, soundOff;
  engine::Ref<engine::GameObject> vibrationOn, vibrationOff;
  // The sensitivity range of the slider.
  float minSpeed = 1.0f;
  float maxSpeed = 10.0f;
  engine::Ref<engine::Button> m_buttonHome;
  engine::Ref<engine::GameObject> m_buttonHomeContainer;

  void OnCreate() override;
  void Show() override;
  void Hide() override;

  void SetHomeButtonVisible(bool visible);
  void ToggleMusic();
  void ToggleSound();
  void ToggleVibration();
  void GoHome();
  void OnSensitivityChanged(float value);

 private:
  void ShowMarks();
};

// A popup of the hub's shop with no behaviour of its own.
class PopupShopDolar : public BasePopup {};

}  // namespace frame
