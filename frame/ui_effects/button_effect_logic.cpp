/*
 * Adds sound, events and a scale pulse to a button's pointer handling. Each handler lets Button
 * act before raising its own event. Down and up then end with Pulse, which reads hasEffect and the
 * render object at that moment, so a listener that changes either affects the pulse that follows.
 */
#include "frame/ui_effects/button_effect_logic.h"

#include "engine/core/transform.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "frame/audio/audio_manager.h"

namespace frame {

engine::Transform* ButtonEffectLogic::renderTransform() const {
  engine::GameObject* go = renderObject_.Get();
  return go ? &go->transform() : nullptr;
}

void ButtonEffectLogic::SetRenderTransform(engine::Transform* target) {
  renderObject_ = target ? engine::Ref<engine::GameObject>(&target->gameObject())
                         : engine::Ref<engine::GameObject>();
}

// Both scales are multiples of baseScale_, not of the current scale, so quick presses do not add
// up. The running tween is killed first, or two would fight over the scale. A release 0.1 s after
// the press jumps from about 1.05 to 1.1, then shrinks to 1.
void ButtonEffectLogic::Pulse(float from, float to) {
  if (!hasEffect) return;
  engine::Transform* target = renderTransform();
  if (!target) return;
  engine::tween::Kill(target);
  target->SetLocalScale(baseScale_ * from);
  engine::tween::Scale(*target, baseScale_ * to, kPulseSeconds).SetEase(engine::Ease::Linear);
}

void ButtonEffectLogic::OnPointerDown(engine::PointerEventData& eventData) {
  if (hasSound) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayButtonSound();
  }
  Button::OnPointerDown(eventData);
  onDown.Raise();
  Pulse(1.0f, kPulseScale);
}

void ButtonEffectLogic::OnPointerUp(engine::PointerEventData& eventData) {
  Button::OnPointerUp(eventData);
  onUp.Raise();
  Pulse(kPulseScale, 1.0f);
}

void ButtonEffectLogic::OnPointerEnter(engine::PointerEventData& eventData) {
  Button::OnPointerEnter(eventData);
  onEnter.Raise();
}

void ButtonEffectLogic::OnPointerExit(engine::PointerEventData& eventData) {
  Button::OnPointerExit(eventData);
  onExit.Raise();
}

}  // namespace frame
