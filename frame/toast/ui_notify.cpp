#include "frame/toast/ui_notify.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/tween/tweens.h"
#include "frame/audio/audio_manager.h"
#include "frame/constants/toast_slot.h"

namespace frame {

void UINotify::OnSingletonAwake() {
  ToastSlot::Show = [](std::string_view text) {
    if (UINotify* toast = Instance()) toast->ShowNotify(text);
  };
  busy_.assign(notifies.size(), false);
  if (notifies.empty()) {
    engine::Log::Error(gameObject().name(), "toasts need at least one slot; toasts are dropped");
  } else if (txtNotifies.size() != notifies.size()) {
    engine::Log::Warning(gameObject().name(), "{} toast slots but {} labels", notifies.size(),
                         txtNotifies.size());
  }
}

void UINotify::ShowNotify(std::string_view text) {
  if (busy_.empty()) return;
  const std::size_t slot = next_;
  if (busy_[slot]) return;  // dropped; the next slot stays where it is
  busy_[slot] = true;
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayNotifySound();
  if (slot < txtNotifies.size()) {
    if (engine::Text* label = txtNotifies[slot].Get()) label->SetText(text);
  }
  if (engine::GameObject* object = notifies[slot].Get()) object->SetActive(true);
  next_ = (slot + 1) % busy_.size();

  // A timer tween rather than a routine, so that a slot is freed even when
  // the toast component's own object is switched off meanwhile.
  engine::Ref<UINotify> self(this);
  engine::tween::Delay(kToastSeconds).SetTarget(*this).OnComplete([self, slot] {
    if (!self) return;
    self->busy_[slot] = false;
    if (engine::GameObject* object = self->notifies[slot].Get()) object->SetActive(false);
  });
}

}  // namespace frame
