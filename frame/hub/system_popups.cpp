#include "frame/hub/system_popups.h"

#include "device/device_services.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_tweens.h"

#include "frame/util/store_page.h"
#include "frame/util/time_freeze.h"

namespace frame {

namespace {

// Fades the body's alpha on real time, so it runs while the game is frozen.
engine::Tween Fade(engine::CanvasGroup& body, float from, float to, float seconds) {
  engine::tween::Kill(&body);
  body.SetAlpha(from);
  return engine::tween::Fade(body, to, seconds).SetUpdate(true);
}

}  // namespace

void ForceUpdatePopup::OnCreate() {
  BasePopup::OnCreate();
  if (engine::Button* button = buttonForce.Get()) {
    button->onClick().Subscribe([this] { OpenStorePage(); });
  }
}

void ForceUpdatePopup::Show() {
  isShow = true;
  gameObject().SetActive(true);
  if (engine::CanvasGroup* body = main.Get()) Fade(*body, 0.0f, 1.0f, kFadeSeconds);
  TimeFreeze::Freeze(FreezeReason::ForceUpdate);
}

void ForceUpdatePopup::OpenStorePage() {
  StorePage::Open();
}

void NoInternetPopup::OnCreate() {
  BasePopup::OnCreate();
  if (engine::Button* button = btnWifi.Get()) {
    button->onClick().Subscribe([this] { OpenWirelessSettings(); });
  }
}

void NoInternetPopup::Show() {
  isShow = true;
  gameObject().SetActive(true);
  if (engine::CanvasGroup* body = main.Get()) Fade(*body, 0.0f, 1.0f, kFadeSeconds);
  TimeFreeze::Freeze(FreezeReason::NoInternet);
}

void NoInternetPopup::Update() {
  // Once: hiding again every frame would restart the fade, which would then
  // never end and leave the game frozen.
  if (isShow && device::DeviceServices::System().IsInternetReachable()) Hide();
}

void NoInternetPopup::Hide() {
  isShow = false;
  engine::CanvasGroup* body = main.Get();
  if (!body) {
    gameObject().SetActive(false);
    TimeFreeze::Release(FreezeReason::NoInternet);
    return;
  }
  engine::Ref<engine::GameObject> object(&gameObject());
  Fade(*body, 1.0f, 0.0f, kFadeSeconds).OnComplete([object] {
    if (object) object->SetActive(false);
    TimeFreeze::Release(FreezeReason::NoInternet);
  });
}

// A popup destroyed while it freezes the game lets go of its freeze.
void NoInternetPopup::OnDispose() {
  BasePopup::OnDispose();
  TimeFreeze::Release(FreezeReason::NoInternet);
}

void NoInternetPopup::OpenWirelessSettings() {
  device::DeviceServices::System().OpenWirelessSettings();
}

}  // namespace frame
