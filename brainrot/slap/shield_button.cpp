/*
 * Grants a timed shield, either as an advertisement reward or by a direct call, and shows the time
 * left on a filler image. Both routes meet in StartShield, which compares end times in game time
 * and starts a tween. That tween does two jobs: its updates draw the filler, and its completion
 * calls EndShield to switch the shield off.
 */
#include "brainrot/slap/shield_button.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "frame/ad_requests/ad_placement.h"
#include "frame/ads/ads_manager.h"
#include "frame/analytics/analytics_logger.h"
#include "frame/constants/game_constants.h"
#include "frame/hub/utils_ui_controller.h"
#include "frame/minigames/minigame_registry.h"
#include "frame/trace/game_trace.h"
#include "template/shield/shield_component.h"

namespace brainrot {

void ShieldButton::Awake() {
  engine::Button* button = shieldButton.Get();
  if (!button) return;
  if (!frame::Utils_UIController::on_off_reward_button) {
    button->gameObject().SetActive(false);
    return;
  }
  click_ = button->onClick().Connect([this] { OnClick(); });
}

// The tween's completion captures this, so it must not outlive the component.
void ShieldButton::OnDestroy() { m_fillTween.Kill(); }

void ShieldButton::OnClick() {
  if (tmpl::ShieldComponent::isShield) return;
  frame::AdsManager* ads = frame::AdsManager::Instance();
  if (!ads) {
    frame::GameConstants::ShowWatchVideoFailedToast();
    return;
  }
  const engine::Ref<ShieldButton> self(this);
  ads->ShowRewarded(
      frame::MiniGameRegistry::CurrentIndex(),
      [self] {
        if (ShieldButton* button = self.Get()) button->OnShieldRewarded();
      },
      [] { frame::GameConstants::ShowWatchVideoFailedToast(); }, frame::AdPlacement::rw_shield);
}

void ShieldButton::OnShieldRewarded() {
  frame::AnalyticsLogger::LogEvent(kShieldEvent, {{std::string(frame::GameConstants::MinigameIndexParam),
                                                   frame::MiniGameRegistry::CurrentLogName()}});
  StartShield(m_adShieldSeconds);
}

void ShieldButton::StartShield(float seconds) {
  const double now = engine::Time::timeAsDouble();
  // Example: at time 100 a running shield ends at 140. A 3 s request would end at 103, so the
  // running one is kept. If the running one ended at 101, the request would replace it and run to
  // 103.
  const double end = now + static_cast<double>(seconds);
  frame::GameTrace::WriteFormat("shield", "seconds={}", seconds);
  // A shield already running longer keeps its own drain and end.
  if (running_ && end <= end_) return;
  // The old drain has to stop first, or its completion would end the new shield early.
  m_fillTween.Kill();
  running_ = true;
  end_ = end;
  const engine::Ref<engine::Image> filler = shieldFiller;
  if (engine::Image* f = filler.Get()) f->SetFillAmount(1.0f);
  SetShieldState(true);
  m_fillTween = engine::tween::Value<float>(1.0f, 0.0f, static_cast<float>(end_ - now),
                                            [filler](const float& v) {
                                              if (engine::Image* f = filler.Get()) f->SetFillAmount(v);
                                            })
                    .SetLink(gameObject())
                    .OnComplete([this] { EndShield(); });
}

void ShieldButton::EndShield() {
  // Clearing this lets the next start through whatever its length, and makes endTime return 0.
  running_ = false;
  end_ = 0.0;
  if (engine::Image* f = shieldFiller.Get()) f->SetFillAmount(0.0f);
  SetShieldState(false);
}

void ShieldButton::SetShieldState(bool on) {
  if (tmpl::ShieldComponent* shield = tmpl::ShieldComponent::Instance()) shield->SetShield(on);
  if (engine::GameObject* icon = shieldAdIcon.Get()) icon->SetActive(!on);
  // Set even when there is no ShieldComponent instance, so OnClick ignores further clicks either
  // way.
  tmpl::ShieldComponent::isShield = on;
}

}  // namespace brainrot
