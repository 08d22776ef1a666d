#include "games/g67/g67_speed_boost_button.h"

#include "engine/core/game_object.h"
#include "engine/tween/ease.h"
#include "engine/tween/tweens.h"
#include "games/g67/g67_character_speed.h"

namespace g67 {

void G67_SpeedBoostButton::StartCooldown() {
  drain_.Kill();
  if (engine::Button* b = _buttonSpeed.Get()) b->SetInteractable(false);
  if (engine::GameObject* ads = _adsImage.Get()) ads->SetActive(false);
  cooling_ = true;
  float seconds = 60.0f;
  if (const G67_CharacterSpeed* speed = G67_CharacterSpeed::Instance()) seconds = speed->timeDoubleSpeed;
  const engine::Ref<engine::Image> fill = _imageFill;
  if (engine::Image* f = fill.Get()) f->SetFillAmount(1.0f);
  drain_ = engine::tween::Value<float>(
               1.0f, 0.0f, seconds,
               [fill](const float& v) {
                 if (engine::Image* f = fill.Get()) f->SetFillAmount(v);
               })
               .SetEase(engine::Ease::Linear)
               .SetLink(gameObject())
               .OnComplete([this] { EndCooldown(); });
}

void G67_SpeedBoostButton::EndCooldown() {
  cooling_ = false;
  if (engine::Image* f = _imageFill.Get()) f->SetFillAmount(1.0f);
  if (engine::Button* b = _buttonSpeed.Get()) b->SetInteractable(true);
  if (engine::GameObject* ads = _adsImage.Get()) ads->SetActive(true);
  if (G67_CharacterSpeed* speed = G67_CharacterSpeed::Instance()) speed->EndDoubleSpeed();
}

}  // namespace g67
