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
#include "frame/util/time_freeze.h"

namespace frame {

// Shows like the system popups do: object on, body faded in on real time,
// game frozen under the popup's reason.
class BlockingPopup : public BasePopup {
 public:
  static constexpr float kFadeSeconds = 0.5f;

  void Show() override;

 protected:
  explicit BlockingPopup(FreezeReason reason) : reason_(reason) {}
  // Fades the body from one alpha to another on real time.
  engine::Tween FadeBody(float from, float to);
  FreezeReason reason() const { return reason_; }

 private:
  FreezeReason reason_;
};

class ForceUpdatePopup : public BlockingPopup {
 public:
  ForceUpdatePopup() : BlockingPopup(FreezeReason::ForceUpdate) {}

  engine::Ref<engine::Button> buttonForce;

  void OnCreate() override;
  void OpenStorePage();
};

class NoInternetPopup : public BlockingPopup {
 public:
  NoInternetPopup() : BlockingPopup(FreezeReason::NoInternet) {}

  engine::Ref<engine::Button> btnWifi;

  void OnCreate() override;
  void Hide() override;
  void OnDispose() override;
  void Update() override;
  void OpenWirelessSettings();
};

}  // namespace frame
