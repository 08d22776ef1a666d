/*
 * Runs the popup by delegating to components gathered from its own object: a condition gates the
 * button, and effects carry out the rebirth. Show samples the condition's answer into CanRebirth,
 * and the button's click handler reads that flag instead of asking again. Both click paths lead to
 * Rebirth, which plays confetti, calls DoRebirth and then traces, so the traced count is the new
 * one. DoRebirth saves the raised count before the effects run and hides the popup last.
 */
#include "brainrot/rebirth/rebirth_script.h"

#include <fmt/format.h>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "frame/ads/ads_manager.h"
#include "frame/analytics/analytics_logger.h"
#include "frame/constants/game_constants.h"
#include "frame/effects/particle_manager.h"
#include "frame/hub/utils_ui_controller.h"
#include "frame/minigames/minigame_registry.h"
#include "frame/save/save_store.h"
#include "frame/trace/game_trace.h"

namespace brainrot {

// Clears both results first, so a repeated call rebuilds them instead of adding duplicates. The
// two casts are independent tests, so one component that implements both interfaces serves as
// condition and effect at once.
void RebirthScript::Gather() {
  components_.clear();
  condition_.Reset();
  for (engine::Component* c : gameObject().GetComponents<engine::Component>()) {
    if (dynamic_cast<IRebirthComponent*>(c)) components_.emplace_back(c);
    if (!condition_ && dynamic_cast<IRebirthCondition*>(c)) condition_ = c;
  }
  gathered_ = true;
  if (!condition_) {
    engine::Log::Warning(gameObject().name(),
                         "no rebirth condition on the popup: its rebirth button never rebirths");
  }
}

// Resolves the stored references at every call, so an effect destroyed since Gather drops out. Use
// the returned pointers at once rather than keeping them.
std::vector<IRebirthComponent*> RebirthScript::components() const {
  std::vector<IRebirthComponent*> out;
  for (const engine::Ref<engine::Component>& ref : components_) {
    if (auto* effect = dynamic_cast<IRebirthComponent*>(ref.Get())) out.push_back(effect);
  }
  return out;
}

IRebirthCondition* RebirthScript::condition() const {
  return dynamic_cast<IRebirthCondition*>(condition_.Get());
}

void RebirthScript::WriteNumbers() {
  if (!SetRebirthText) return;
  if (engine::Text* t = m_currentRebirthText.Get())
    t->SetText(fmt::format(kNumberFormat, m_rebirthCount));
  // With a count of 4 the labels read 4 and 5.
  if (engine::Text* t = m_nextRebirthText.Get())
    t->SetText(fmt::format(kNumberFormat, m_rebirthCount + 1));
}

void RebirthScript::Initialize() {
  Gather();
  m_rebirthCount = frame::SaveStore::GetRebirthCount();
  if (m_rebirthCount < 0) {
    engine::Log::Warning(gameObject().name(), "saved rebirth count {} is negative; 0 is used",
                         m_rebirthCount);
    // The correction is made in memory here; the save is overwritten by the next DoRebirth, which
    // then stores 1.
    m_rebirthCount = 0;
  }
  WriteNumbers();
  for (IRebirthComponent* effect : components()) {
    // State is set up before the display is refreshed, so the display can rely on state that
    // already matches the count.
    effect->SetupForCount(m_rebirthCount);
    effect->RefreshDisplay(m_rebirthCount);
  }
  if (IRebirthCondition* c = condition()) c->RefreshCondition();
}

void RebirthScript::Init() {
  BasePopup::Init();
  if (engine::Button* b = m_rebirthButton.Get()) {
    rebirthClick_ = b->onClick().Connect([this] { OnRebirthClicked(); });
  }
  if (engine::Button* b = m_adRebirthButton.Get()) {
    if (frame::Utils_UIController::on_off_reward_button) {
      adClick_ = b->onClick().Connect([this] { OnAdRebirthClicked(); });
    } else {
      b->gameObject().SetActive(false);
    }
  }
}

void RebirthScript::Show() {
  // Covers a Show that comes before Initialize has gathered the pieces.
  if (!gathered_) Gather();
  IRebirthCondition* c = condition();
  CanRebirth = c && c->CanRebirth();
  if (c) c->RefreshCondition();
  BasePopup::Show();
}

void RebirthScript::OnRebirthClicked() {
  if (!CanRebirth) {
    if (!condition())
      engine::Log::Warning(gameObject().name(), "no rebirth condition: the button does nothing");
    return;
  }
  Rebirth(Path::Button);
}

void RebirthScript::OnAdRebirthClicked() {
  frame::AdsManager* ads = frame::AdsManager::Instance();
  if (!ads) {
    frame::GameConstants::ShowWatchVideoFailedToast();
    return;
  }
  // The reward callback can run after the popup is gone, so it holds a reference and tests it
  // instead of capturing this.
  const engine::Ref<RebirthScript> self(this);
  ads->ShowRewarded(
      frame::MiniGameRegistry::CurrentIndex(),
      [self] {
        RebirthScript* popup = self.Get();
        if (!popup) return;
        popup->Rebirth(Path::Advertisement);
        // Logged after Rebirth, so the index is the raised count: a rebirth from 4 reports 5.
        frame::AnalyticsLogger::LogEvent(frame::GameConstants::GetRewardedRebirthEvent(
                                             frame::MiniGameRegistry::CurrentLogName()),
                                         {{std::string(frame::GameConstants::RebirthIndexParam),
                                           std::to_string(popup->m_rebirthCount)}});
      },
      [] { frame::GameConstants::ShowWatchVideoFailedToast(); }, frame::AdPlacement::rw_rebirth);
}

void RebirthScript::Rebirth(Path path) {
  if (frame::ParticleManager* particles = frame::ParticleManager::Instance())
    particles->PlayConfetti();
  DoRebirth();
  frame::GameTrace::WriteFormat("rebirth", "count={} by={}", m_rebirthCount,
                                path == Path::Button ? "button" : "advertisement");
}

// Does not look at CanRebirth: whether a rebirth is allowed is decided by the caller, which is how
// the advertisement path gets past the condition.
void RebirthScript::DoRebirth() {
  if (!gathered_) Gather();
  ++m_rebirthCount;
  frame::SaveStore::SetRebirthCount(m_rebirthCount);
  frame::AnalyticsLogger::LogEvent(
      frame::GameConstants::GetPlayerRebirthEvent(frame::MiniGameRegistry::CurrentLogName()),
      {{std::string(frame::GameConstants::RebirthIndexParam), std::to_string(m_rebirthCount)}});
  WriteNumbers();
  for (IRebirthComponent* effect : components()) {
    // The one-off part goes first, so whatever it resets is rebuilt by SetupForCount for the new
    // count. An effect finishes its three calls before the next effect starts, so component order
    // matters if effects depend on one another.
    effect->ApplyRebirth(m_rebirthCount);
    effect->SetupForCount(m_rebirthCount);
    effect->RefreshDisplay(m_rebirthCount);
  }
  Hide();
}

}  // namespace brainrot
