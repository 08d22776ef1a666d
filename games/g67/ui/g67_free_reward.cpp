/*
 * Runs the free-reward loop as three components that know each other through static events alone.
 * Ready opens or closes the zone, PlayerInZone starts or stops the bar, and Completed sends the
 * countdown back to its start, which raises Ready with false and closes the zone. The events
 * belong to the classes, not to instances, so each component connects in OnEnable and disconnects
 * in OnDisable.
 */
#include "games/g67/ui/g67_free_reward.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/run_statics.h"
#include "engine/core/time.h"
#include "games/g67/g67_enemy_manager.h"

namespace g67 {
namespace {
// The events are static and outlive a scene, so their listeners are cleared through these
// registrations; a class that gains a static event needs one too.
const engine::RunStaticsReset kZoneReset{"G67_FreeRewardZone", &G67_FreeRewardZone::ResetStatics};
const engine::RunStaticsReset kReadyReset{"G67_Free999UI", &G67_Free999UI::ResetStatics};
const engine::RunStaticsReset kBarReset{"G67_ProgressBarUI", &G67_ProgressBarUI::ResetStatics};
}  // namespace

void G67_FreeRewardZone::OnEnable() {
  ready_ = G67_Free999UI::Ready.Connect([this](bool ready) { SetAvailable(ready); });
}

void G67_FreeRewardZone::OnDisable() {
  ready_.Disconnect();
  PlayerTriggerZone::OnDisable();
}

void G67_FreeRewardZone::OnPlayerEnter() {
  if (rewardAvailable) PlayerInZone.Raise(true);
}

void G67_FreeRewardZone::OnPlayerExit(engine::CharacterMotor&) {
  if (rewardAvailable) PlayerInZone.Raise(false);
}

void G67_Free999UI::Start() { secondsLeft_ = static_cast<float>(countdownMinutes) * 60.0f; }

void G67_Free999UI::OnEnable() {
  completed_ = G67_ProgressBarUI::Completed.Connect([this] { ResetCountdown(); });
}

void G67_Free999UI::OnDisable() { completed_.Disconnect(); }

// Counts down, then announces the reward a frame after reaching zero. With 125.5 seconds left the
// text reads 02:05; a last step that goes below zero is clamped and reads 00:00. Once ready_ is
// set nothing more happens until ResetCountdown.
void G67_Free999UI::Update() {
  if (ready_) return;
  if (secondsLeft_ > 0.0f) {
    secondsLeft_ -= engine::Time::deltaTime();
    if (engine::Text* t = countdownText.Get()) {
      const float left = std::max(secondsLeft_, 0.0f);
      t->SetText(fmt::format(fmt::runtime(kCountdownFormat), static_cast<int>(std::floor(left / 60.0f)),
                             static_cast<int>(std::floor(std::fmod(left, 60.0f)))));
    }
    return;
  }
  if (engine::Text* t = countdownText.Get()) t->SetText(kReadyText);
  // Set before the event is raised, so a listener that asks IsReady gets true and one that calls
  // ResetCountdown is not overwritten.
  ready_ = true;
  Ready.Raise(true);
}

void G67_Free999UI::ResetCountdown() {
  ready_ = false;
  secondsLeft_ = static_cast<float>(countdownMinutes) * 60.0f;
  Ready.Raise(false);
}

void G67_ProgressBarUI::Start() {
  if (!HasBar()) return;
  Reset();
  enemies_ = engine::Ref<G67_EnemyManager>(G67_EnemyManager::Instance());
}

void G67_ProgressBarUI::OnEnable() {
  zone_ = G67_FreeRewardZone::PlayerInZone.Connect([this](bool inside) { OnZoneChanged(inside); });
}

void G67_ProgressBarUI::OnDisable() {
  zone_.Disconnect();
  if (engine::Image* bar = _processBar.Get()) bar->SetFillAmount(0.0f);
}

// An entry is ignored when a part of the bar is missing, but an exit is still handled so that
// filling stops. Both directions empty the bar, so a new visit starts from zero.
void G67_ProgressBarUI::OnZoneChanged(bool inside) {
  if (inside && !HasBar()) return;
  filling_ = inside;
  Reset();
}

void G67_ProgressBarUI::Reset() {
  if (engine::Image* bar = _processBar.Get()) bar->SetFillAmount(0.0f);
  ShowBar(false);
}

void G67_ProgressBarUI::ShowBar(bool shown) {
  if (engine::Image* bar = _processBar.Get()) bar->gameObject().SetActive(shown);
  if (engine::Image* back = _processBarEmpty.Get()) back->gameObject().SetActive(shown);
  if (engine::Text* text = _text.Get()) text->gameObject().SetActive(shown);
}

void G67_ProgressBarUI::Update() {
  if (!filling_) return;
  engine::Image* bar = _processBar.Get();
  if (!bar) return;
  ShowBar(true);
  // The fill amount itself is the timer: 1.2 seconds inside give 1.2 / 3 = 0.4, and there is no
  // separate clock to keep in step.
  float fill = bar->fillAmount() + engine::Time::deltaTime() / kFillSeconds;
  if (fill < 1.0f) {
    bar->SetFillAmount(fill);
    return;
  }
  bar->SetFillAmount(1.0f);
  if (G67_EnemyManager* enemies = enemies_.Get()) enemies->SpawnTroll();
  // Cleared here because no exit will do it: Completed makes the zone unavailable, and an
  // unavailable zone does not report the player leaving. It comes before the event so that
  // listeners see the bar already at rest.
  filling_ = false;
  ShowBar(false);
  Completed.Raise();
}

}  // namespace g67
