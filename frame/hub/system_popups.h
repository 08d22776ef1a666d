#pragma once
// The two blocking system popups. Both fade in over 0.5 s of real time and
// freeze the game for as long as they show (each holds its own freeze
// reason, so one closing never unfreezes a game the other or the consent
// form still holds).
//   ForceUpdatePopup  the installed version is below the remote minimum;
//                     shown for good, with a button to the store page.
//   NoInternetPopup   the device is offline; a button opens the wireless
//                     settings, and the popup fades out by itself once the
//                     connection is back (hidden once, not every frame).

#include "engine/ui/button.h"
#include "frame/popup/base_popup.h"

namespace frame {

class ForceUpdatePopup : public BasePopup {
 public:
  static constexpr float kFadeSeconds = 0.5f;

  engine::Ref<engine::Button> buttonForce;

  void OnCreate() override;
  void Show() override;
  void OpenStorePage();
};

class NoInternetPopup : public BasePopup {
 public:
  static constexpr float kFadeSeconds = 0.5f;

  engine::Ref<engine::Button> btnWifi;

  void OnCreate() override;
  void Show() override;
  void Hide() override;
  void OnDispose() override;
  void Update() override;
  void OpenWirelessSettings();
};

}  // namespace frame
