/*
 * Turns a click on the shield button into a rewarded ad and the ad's reward into a timed shield.
 * Awake connects the click, OnShieldClicked asks for the ad, and ActivateShield switches the
 * shield on and starts the countdown tween. The tween drains the fill and calls EndShield on
 * completion.
 */
#include "games/g67/g67_shield.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "frame/ads/ads_manager.h"
#include "frame/analytics/analytics_logger.h"
#include "frame/constants/game_constants.h"
#include "frame/hub/utils_ui_controller.h"
#include "frame/minigames/minigame_registry.h"
#include "games/g67/g67_analytics_events.h"
#include "template/shield/shield_component.h"

namespace g67 {

void G67_Shield::Awake() {
  frame::ButtonEffectLogic* button = btnShield.Get();
  if (!button) return;
  // Returning here also leaves the click unconnected.
  if (!frame::Utils_UIController::on_off_reward_button) {
    button->gameObject().SetActive(false);
    return;
  }
  click_ = button->onClick().Connect([this] { OnShieldClicked(); });
}

void G67_Shield::OnShieldClicked() {
  if (!ready) return;
  frame::AdsManager* ads = frame::AdsManager::Instance();
  if (!ads) {
    frame::GameConstants::ShowWatchVideoFailedToast();
    return;
  }
  // The reward arrives later, when this component may be gone, so the callback holds a reference
  // it can test instead of a bare this.
  const engine::Ref<G67_Shield> self(this);
  ads->ShowRewarded(
      frame::MiniGameRegistry::CurrentIndex(),
      [self] {
        if (G67_Shield* shield = self.Get()) shield->ActivateShield();
      },
      [] { frame::GameConstants::ShowWatchVideoFailedToast(); }, frame::AdPlacement::rw_shield);
}

void G67_Shield::ActivateShield() {
  frame::AnalyticsLogger::LogEvent(G67_AnalyticsEvents::kShieldUsed,
                                   {{std::string("minigame_index"), frame::MiniGameRegistry::CurrentLogName()}});
  // The tween's update works on its own copy of this reference and does not reach through this.
  const engine::Ref<engine::Image> fill = shieldFiller;
  if (engine::Image* f = fill.Get()) f->SetFillAmount(1.0f);
  if (tmpl::ShieldComponent* shield = tmpl::ShieldComponent::Instance()) shield->SetShield(true);
  // The latest activation's countdown is the only one that ends the shield.
  countdown_.Kill();
  countdown_ = engine::tween::Value<float>(1.0f, 0.0f, shieldDuration,
                                           [fill](const float& v) {
                                             if (engine::Image* f = fill.Get()) f->SetFillAmount(v);
                                           })
                   .SetLink(gameObject())
                   .OnComplete([this] { EndShield(); });
}

void G67_Shield::EndShield() {
  // Also covers a tween whose last update did not leave the fill at exactly 0.
  if (engine::Image* f = shieldFiller.Get()) f->SetFillAmount(0.0f);
  if (tmpl::ShieldComponent* shield = tmpl::ShieldComponent::Instance()) shield->SetShield(false);
}

}  // namespace g67
