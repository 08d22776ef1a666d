#include "frame/popup/base_popup.h"

#include "engine/core/log.h"
#include "engine/core/run_statics.h"
#include "engine/core/transform.h"
#include "engine/math/math.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "frame/audio/audio_manager.h"

namespace frame {

using engine::Vec3;

namespace {
const engine::RunStaticsReset kRunReset{"BasePopup", &BasePopup::ResetStatics};
}  // namespace

void BasePopup::SetShown(bool shown) {
  if (isShow == shown) return;
  isShow = shown;
  OnVisibilityChanged.Raise();
}

void BasePopup::Show() {
  SetShown(true);
  gameObject().SetActive(true);
  if (engine::CanvasGroup* body = main.Get()) {
    engine::Transform& t = body->transform();
    // A scale-out in progress stops without its completion, so it never
    // deactivates the popup that is opening again.
    engine::tween::Kill(&t);
    t.SetLocalScale(Vec3(0.0f));
    engine::tween::Scale(t, Vec3(1.0f), kShowSeconds)
        .SetEase(engine::Ease::OutBack)
        .SetLoops(1)
        .SetUpdate(true);
  } else {
    engine::Log::Warning(gameObject().name(), "popup has no body to scale");
  }
  PrepareCloseButton();
  OnShown();
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayPopupSound();
}

void BasePopup::PrepareCloseButton() {
  engine::Button* button = btnClose.Get();
  if (!button) return;
  // A show while the button waits or grows hides it and starts its wait
  // again; a grow still running would otherwise bring it back at once.
  engine::tween::Kill(&button->transform());
  button->transform().SetLocalScale(Vec3(0.0f));
  closeDelay_.Kill();
  engine::Ref<BasePopup> self(this);
  closeDelay_ = engine::tween::Delay(kCloseButtonDelay).SetTarget(*this).OnComplete([self] {
    if (self) self->ShowCloseButton();
  });
}

void BasePopup::ShowCloseButton() {
  engine::Button* button = btnClose.Get();
  if (!isShow || !button) return;
  engine::tween::Scale(button->transform(), 1.0f, kCloseButtonGrowSeconds).SetUpdate(true);
}

void BasePopup::Hide() {
  SetShown(false);
  engine::CanvasGroup* body = main.Get();
  if (!body) {
    gameObject().SetActive(false);
    return;
  }
  engine::Transform& t = body->transform();
  engine::tween::Kill(&t);
  t.SetLocalScale(Vec3(1.0f));
  engine::Ref<engine::GameObject> object(&gameObject());
  engine::tween::Scale(t, Vec3(0.0f), kShowSeconds)
      .SetEase(engine::Ease::InBack)
      .SetLoops(1)
      .SetUpdate(true)
      .OnComplete([object] {
        if (object) object->SetActive(false);
      });
}

void BasePopup::CompleteHide() {
  if (engine::CanvasGroup* body = main.Get()) body->SetInteractable(true);
  gameObject().SetActive(false);
  OnHidden();
}

void BasePopup::OnCreate() {
  engine::Button* button = btnClose.Get();
  if (!button) return;
  // The close button calls this popup's own Hide, not the controller's
  // queued hide.
  closeClick_ = button->onClick().Connect([this] { Hide(); });
}

void BasePopup::OnDispose() {
  closeDelay_.Kill();
  if (engine::Image* image = bg.Get()) engine::tween::Kill(image);
  if (engine::CanvasGroup* body = main.Get()) {
    engine::tween::Kill(body);
    engine::tween::Kill(&body->transform());
  }
  if (engine::Button* button = btnClose.Get()) {
    engine::tween::Kill(button);
    engine::tween::Kill(&button->transform());
  }
}

}  // namespace frame
