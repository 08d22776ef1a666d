#include "frame/hub/system_popups.h"

#include "device/device_services.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_tweens.h"

#include "frame/util/store_page.h"
#include "frame/util/time_freeze.h"

namespace frame {

void BlockingPopup::Show() {
  SetShown(true);
  gameObject().SetActive(true);
  FadeBody(0.0f, 1.0f);
  TimeFreeze::Freeze(reason_);
}

engine::Tween BlockingPopup::FadeBody(float from, float to) {
  engine::CanvasGroup* body = main.Get();
  if (!body) return engine::tween::Delay(0.0f).SetUpdate(true);
  engine::tween::Kill(body);
  body->SetAlpha(from);
  return engine::tween::Fade(*body, to, kFadeSeconds).SetUpdate(true);
}

void ForceUpdatePopup::OnCreate() {
  BasePopup::OnCreate();
  if (engine::Button* button = buttonForce.Get()) {
    button->onClick().Subscribe([this] { OpenStorePage(); });
  }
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

void NoInternetPopup::Update() {
  // Once: hiding again every frame would restart the fade, which would then
  // never end and leave the game frozen.
  if (isShow && device::DeviceServices::System().IsInternetReachable()) Hide();
}

void NoInternetPopup::Hide() {
  SetShown(false);
  engine::Ref<engine::GameObject> object(&gameObject());
  const FreezeReason held = reason();
  FadeBody(1.0f, 0.0f).OnComplete([object, held] {
    if (object) object->SetActive(false);
    TimeFreeze::Release(held);
  });
}

// A popup destroyed while it freezes the game lets go of its freeze.
void NoInternetPopup::OnDispose() {
  BasePopup::OnDispose();
  TimeFreeze::Release(reason());
}

void NoInternetPopup::OpenWirelessSettings() {
  device::DeviceServices::System().OpenWirelessSettings();
}

}  // namespace frame
