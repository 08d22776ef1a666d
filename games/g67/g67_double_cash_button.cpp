#include "games/g67/g67_double_cash_button.h"

#include "engine/core/game_object.h"
#include "engine/tween/ease.h"
#include "engine/tween/tweens.h"
#include "games/g67/g67_dollars_manager.h"

namespace g67 {

void G67_DoubleCashButton::StartCooldown() {
  drain_.Kill();
  if (engine::Button* b = _buttonSpeed.Get()) b->SetInteractable(false);
  if (engine::GameObject* ads = _adsImage.Get()) ads->SetActive(false);
  cooling_ = true;
  float seconds = G67_Tuning::Get().wallet.timeCashSpeed;
  if (const G67_DollarsManager* wallet = G67_DollarsManager::Instance()) seconds = wallet->timeCashSpeed;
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

void G67_DoubleCashButton::EndCooldown() {
  cooling_ = false;
  if (engine::Image* f = _imageFill.Get()) f->SetFillAmount(0.0f);
  if (engine::Button* b = _buttonSpeed.Get()) b->SetInteractable(true);
  if (engine::GameObject* ads = _adsImage.Get()) ads->SetActive(true);
  if (G67_DollarsManager* wallet = G67_DollarsManager::Instance()) wallet->EndDoubleReward();
}

}  // namespace g67
