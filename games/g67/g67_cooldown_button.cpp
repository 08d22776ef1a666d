/*
 * One tween drives the whole cooldown: its steps drain the fill and its completion calls
 * EndCooldown, so no separate timer has to be kept in step.
 */
#include "games/g67/g67_cooldown_button.h"

#include "engine/core/game_object.h"
#include "engine/tween/ease.h"
#include "engine/tween/tweens.h"

namespace g67 {

void G67_CooldownButton::StartCooldown() {
  // A restart must drop the old drain first, or two tweens would write the same fill and the older
  // would end the reward early.
  drain_.Kill();
  if (engine::Button* b = _buttonSpeed.Get()) b->SetInteractable(false);
  if (engine::GameObject* ads = _adsImage.Get()) ads->SetActive(false);
  cooling_ = true;
  const engine::Ref<engine::Image> fill = _imageFill;
  if (engine::Image* f = fill.Get()) f->SetFillAmount(1.0f);
  drain_ = engine::tween::Value<float>(
               1.0f, 0.0f, CooldownSeconds(),
               [fill](const float& v) {
                 if (engine::Image* f = fill.Get()) f->SetFillAmount(v);
               })
               .SetEase(engine::Ease::Linear)
               .SetLink(gameObject())
               .OnComplete([this] { EndCooldown(); });
}

void G67_CooldownButton::EndCooldown() {
  cooling_ = false;
  if (engine::Image* f = _imageFill.Get()) f->SetFillAmount(EndFill());
  if (engine::Button* b = _buttonSpeed.Get()) b->SetInteractable(true);
  if (engine::GameObject* ads = _adsImage.Get()) ads->SetActive(true);
  EndReward();
}

}  // namespace g67
