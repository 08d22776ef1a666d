/*
 * Runs the revive offer from Show to a single outcome. Show starts a repeating step, and the
 * reward, the decline and the last step all compete through TakeOutcome, which admits the first
 * and stops the countdown. The winner runs its stored action and calls Hide. The showing_ counter
 * ties an advertisement's late callback to the showing that requested it.
 */
#include "gameplay/revive/pelmo_revive_popup.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/tween/ease.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_tweens.h"
#include "frame/ad_requests/ads_facade.h"
#include "frame/ads/ads_manager.h"
#include "frame/analytics/analytics_logger.h"
#include "frame/constants/game_constants.h"
#include "frame/hub/utils_ui_controller.h"
#include "frame/minigames/minigame_registry.h"
#include "frame/trace/game_trace.h"

namespace gameplay {

std::string_view ToString(Pelmo_RevivePopup::Outcome outcome) {
  switch (outcome) {
    case Pelmo_RevivePopup::Outcome::None:
      return "none";
    case Pelmo_RevivePopup::Outcome::Revived:
      return "revived";
    case Pelmo_RevivePopup::Outcome::Declined:
      return "declined";
    case Pelmo_RevivePopup::Outcome::TimedOut:
      return "timeout";
  }
  return "none";
}

void Pelmo_RevivePopup::Init() {
  BasePopup::Init();
  if (engine::Button* revive = buttonRevive.Get()) {
    // The switch is read once, here; changing it after Init does not affect the button.
    if (frame::Utils_UIController::on_off_reward_button) {
      reviveClick_ = revive->onClick().Connect([this] { OnReviveClicked(); });
    } else {
      revive->gameObject().SetActive(false);
    }
  }
  if (engine::Button* decline = buttonNoThanks.Get()) {
    declineClick_ = decline->onClick().Connect([this] { OnDeclined(); });
  }
}

void Pelmo_RevivePopup::ShowWithCallbacks(Action revive, Action respawn) {
  SetCallbacks(std::move(revive), std::move(respawn));
  Show();
}

void Pelmo_RevivePopup::SetCallbacks(Action revive, Action respawn) {
  reviveAction_ = std::move(revive);
  respawnAction_ = std::move(respawn);
}

void Pelmo_RevivePopup::Show() {
  BasePopup::Show();
  frame::AdsFacade::Current().ShowMRec();
  // A new number makes reward callbacks requested by an earlier showing stale.
  ++showing_;
  outcome_ = Outcome::None;
  // One countdown: a Show while shown starts it again.
  StopCountdown();
  countdown_ = kCountdownSeconds;
  if (engine::Image* filler = fillerImage.Get()) {
    // A drain still running from an earlier showing would pull the fill away from the full value
    // set next.
    engine::tween::Kill(static_cast<const engine::Object*>(filler));
    filler->SetFillAmount(1.0f);
  }
  frame::GameTrace::Write("revive", "offer");
  RevivalCountdownUpdate();
  // The first step can itself end the offer if the countdown starts at 0; repeating must not begin
  // then.
  if (outcome_ == Outcome::None) {
    countdownId_ = InvokeRepeating([this] { RevivalCountdownUpdate(); }, 1.0f, 1.0f);
  }
}

void Pelmo_RevivePopup::RevivalCountdownUpdate() {
  // The test uses the value before the decrement. Starting at 5, the steps at 0 to 4 seconds see 5
  // to 1 and show 4 to 0; the step at 5 seconds sees 0 and ends the offer.
  const int v = countdown_;
  countdown_ = v - 1;
  if (v != 0) {
    if (engine::Text* timer = timerText.Get()) {
      try {
        timer->SetText(fmt::format(fmt::runtime(m_timerFormat), countdown_));
      } catch (const fmt::format_error&) {
        timer->SetNumber(countdown_);
      }
    }
    if (engine::Image* filler = fillerImage.Get()) {
      // The tween lasts as long as the step interval, so the drain looks continuous: the first
      // step heads for 4 / 5 = 0.8. The cast avoids an integer division, which would give 0.
      engine::tween::FillAmount(*filler, static_cast<float>(countdown_) / kCountdownSeconds, 1.0f)
          .SetEase(engine::Ease::Linear)
          .SetLink(filler->gameObject());
    }
    return;
  }
  if (!TakeOutcome(Outcome::TimedOut)) return;
  if (respawnAction_) respawnAction_();
  Hide();
}

void Pelmo_RevivePopup::OnReviveClicked() {
  if (outcome_ != Outcome::None) return;
  const std::uint64_t showing = showing_;
  const engine::Ref<Pelmo_RevivePopup> self(this);
  // The reward may arrive after the popup is gone or shown again, so the callback looks the popup
  // up afresh. A reward requested in showing 1 is dropped once showing_ is 2.
  auto onRewarded = [self, showing] {
    Pelmo_RevivePopup* popup = self.Get();
    if (popup && popup->showing_ == showing) popup->OnRewarded();
  };
  frame::AdsManager* ads = frame::AdsManager::Instance();
  if (!ads) {
    engine::Log::Debug(gameObject().name(), "no advertisements: the revive is not offered");
    frame::GameConstants::ShowWatchVideoFailedToast();
    return;
  }
  ads->ShowRewarded(frame::MiniGameRegistry::CurrentIndex(), onRewarded,
                    [] { frame::GameConstants::ShowWatchVideoFailedToast(); },
                    frame::AdPlacement::rw_revival);
}

void Pelmo_RevivePopup::OnRewarded() {
  // Taken before the event is logged, so a reward that lost to another outcome is neither counted
  // nor acted on.
  if (!TakeOutcome(Outcome::Revived)) return;
  frame::AnalyticsLogger::LogEvent(
      kReviveEvent,
      {{std::string(frame::GameConstants::MinigameIndexParam), frame::MiniGameRegistry::CurrentLogName()}});
  Hide();
  if (reviveAction_) reviveAction_();
}

void Pelmo_RevivePopup::OnDeclined() {
  if (!TakeOutcome(Outcome::Declined)) return;
  if (respawnAction_) respawnAction_();
  Hide();
}

bool Pelmo_RevivePopup::TakeOutcome(Outcome outcome) {
  // A popup that is not shown accepts no outcome. Recording it before the caller runs an action
  // also blocks a second outcome raised from inside that action.
  if (!isShow || outcome_ != Outcome::None) return false;
  outcome_ = outcome;
  StopCountdown();
  frame::GameTrace::Write("revive", ToString(outcome));
  return true;
}

void Pelmo_RevivePopup::Hide() {
  BasePopup::Hide();
  frame::AdsFacade::Current().HideMRec(true);
  frame::AdsFacade::Current().ShowInterstitial(frame::MiniGameRegistry::CurrentIndex(),
                                               frame::AdPlacement::inter_close_popup, false);
}

void Pelmo_RevivePopup::OnDeactivate() {
  BasePopup::OnDeactivate();
  // Deactivation ends the countdown without an outcome, so neither action runs.
  StopCountdown();
}

void Pelmo_RevivePopup::StopCountdown() {
  // Id 0 stands for no countdown, so repeated calls cancel nothing.
  if (countdownId_ != 0) CancelInvoke(countdownId_);
  countdownId_ = 0;
}

}  // namespace gameplay
