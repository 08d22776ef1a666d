/*
 * Keeps the player's health and runs two routines beside it: the blood effect of a hit and the
 * wait after a death. ChangeHealth takes damage and healing; at zero it starts DeathRoutine, which
 * ends in a respawn unless ReviveHere or RevivalNoADS stops it first. These three exits clear
 * dead_ and isHurt, refill the health and show the body again. isHurt and hurtTimer are counted
 * down in Update, apart from both routines.
 */
#include "games/g67/g67_character_heal.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/run_statics.h"
#include "engine/core/time.h"
#include "frame/ads/ads_manager.h"
#include "frame/analytics/analytics_logger.h"
#include "frame/constants/game_constants.h"
#include "frame/minigames/minigame_registry.h"
#include "games/g67/g67_map_switch.h"
#include "template/shield/shield_component.h"

namespace g67 {
namespace {
const engine::RunStaticsReset kRunReset{"G67_CharacterHeal", &G67_CharacterHeal::ResetStatics};
const engine::RunStaticsReset kMapReset{"G67_MapSwitch", [] { G67_MapSwitch::Install(nullptr); }};
}  // namespace

void G67_CharacterHeal::OnSingletonAwake() {
  settings_ = G67_Tuning::Get().health;
  // AddMaxHealth later moves maxHealth alone, so baseMaxHealth keeps the figure that
  // ResetHealthToBase returns to.
  maxHealth = baseMaxHealth = settings_.maxHealth;
  hurtTimer = settings_.hurtSeconds;
}

void G67_CharacterHeal::Start() {
  motor_ = gameObject().GetComponent<engine::CharacterMotor>();
  currentHealth = maxHealth;
  const std::string& name = gameObject().name();
  if (!_checkpointManager) engine::Log::Error(name, "no checkpoint manager: respawns stay in place");
  if (!_graphic) engine::Log::Error(name, "no graphic to hide on death");
  if (!_bloodPartical) engine::Log::Error(name, "no blood effect");
  if (G67_RevicePopup* popup = _revicePopup.Get()) {
    if (engine::Button* reward = popup->buttonReward.Get()) {
      rewardClick_ = reward->onClick().Connect([this] { ReviceAds(); });
    }
  }
}

void G67_CharacterHeal::OnEnable() {
  if (G67_MapSwitch* world = G67_MapSwitch::Current()) {
    mapChanged_ = world->MapChanged().Connect([this] { OnMapChanged(); });
  }
}

void G67_CharacterHeal::OnDisable() { mapChanged_.Disconnect(); }

void G67_CharacterHeal::Update() {
  if (!isHurt) return;
  hurtTimer -= engine::Time::deltaTime();
  if (hurtTimer <= 0.0f) {
    isHurt = false;
    hurtTimer = settings_.hurtSeconds;
  }
}

void G67_CharacterHeal::ChangeHealth(int delta) {
  if (delta < 0 && tmpl::ShieldComponent::IsOn()) return;
  if (delta < 0 && dead_) return;
  // With a maximum of 100, 30 health and +90 gives 100, while 30 and -50 gives -20, which the
  // death branch below turns into 0.
  currentHealth = std::min(maxHealth, currentHealth + delta);
  // A hit inside the window still costs health; the window only keeps it from starting a second
  // blood effect. Callers that want the hit ignored must test IsHurt first, as the touch code
  // does.
  if (delta < 0 && !isHurt) {
    StartRoutine(HurtRoutine());
    isHurt = true;
  }
  if (currentHealth <= 0) {
    dead_ = true;
    currentHealth = 0;
    // An older wait must not go on beside the new one, or it would respawn the player before the
    // new wait is over.
    StopRoutine(deathRoutine_);
    deathRoutine_ = StartRoutine(DeathRoutine());
    const int checkpoint = _data ? _data->CurrentCheckpointId : 0;
    frame::AnalyticsLogger::LogEvent(
        frame::GameConstants::GetPlayerDeadEvent(frame::MiniGameRegistry::CurrentLogName()),
        {{std::string(kCheckpointParam), std::to_string(checkpoint)}});
  }
  engine::Log::Debug(gameObject().name(), "health {}", currentHealth);
  HealthChanged.Raise(currentHealth, maxHealth);
}

// A higher maximum also heals: 40 of 100 with n = 20 becomes 120 of 120.
void G67_CharacterHeal::AddMaxHealth(int n) {
  maxHealth += n;
  currentHealth = maxHealth;
  HealthChanged.Raise(maxHealth, maxHealth);
}

void G67_CharacterHeal::ResetHealthToBase() {
  maxHealth = currentHealth = baseMaxHealth;
  HealthChanged.Raise(currentHealth, maxHealth);
}

void G67_CharacterHeal::RestoreFullHealth() {
  currentHealth = maxHealth;
  HealthChanged.Raise(maxHealth, maxHealth);
}

engine::Routine G67_CharacterHeal::HurtRoutine() {
  if (engine::GameObject* blood = _bloodPartical.Get()) blood->SetActive(true);
  co_await engine::WaitForSeconds{settings_.hurtSeconds};
  // The reference is resolved again after the wait, because the blood object may have gone in the
  // meantime.
  if (engine::GameObject* blood = _bloodPartical.Get()) blood->SetActive(false);
}

void G67_CharacterHeal::ShowBody(bool shown) {
  if (engine::GameObject* graphic = _graphic.Get()) graphic->SetActive(shown);
  if (engine::CharacterMotor* motor = motor_.Get()) motor->SetEnabled(shown);
}

int G67_CharacterHeal::RespawnIndex() const {
  const G67_MapSwitch* world = G67_MapSwitch::Current();
  return world ? world->CurrentMap() - 1 : 0;
}

void G67_CharacterHeal::MoveToMapCheckpoint() {
  if (tmpl::Parkour_CheckpointManager* checkpoints = _checkpointManager.Get()) {
    checkpoints->MovePlayerToCheckpoint(RespawnIndex());
  }
}

engine::Routine G67_CharacterHeal::DeathRoutine() {
  ShowBody(false);
  if (G67_RevicePopup* popup = _revicePopup.Get()) popup->Show();
  revived = false;
  // Update ends this flag after the hurt window, well before the death wait is over (2 s against
  // 10 s), so it is dead_ that bars damage for the whole wait.
  isHurt = true;
  co_await engine::WaitForSeconds{settings_.deathWaitSeconds};
  // Backs up the StopRoutine calls of the two revives: a wait that still resumes after one must
  // not move the player.
  if (revived) co_return;
  ShowBody(true);
  MoveToMapCheckpoint();
  RestoreFullHealth();
  isHurt = false;
  // Cleared last, so HealthChanged listeners still see IsDead() true during this refill; in the
  // two revives they see false.
  dead_ = false;
}

void G67_CharacterHeal::ReviceAds() {
  frame::AdsManager* ads = frame::AdsManager::Instance();
  if (!ads) {
    frame::GameConstants::ShowWatchVideoFailedToast();
    return;
  }
  // The advertisement may outlast this component, so the callback holds a reference it can test
  // instead of a bare this.
  const engine::Ref<G67_CharacterHeal> self(this);
  ads->ShowRewarded(
      frame::MiniGameRegistry::CurrentIndex(),
      [self] {
        if (G67_CharacterHeal* heal = self.Get()) heal->ReviveHere();
      },
      [] { frame::GameConstants::ShowWatchVideoFailedToast(); }, frame::AdPlacement::rw_revival);
}

void G67_CharacterHeal::ReviveHere() {
  StopRoutine(deathRoutine_);
  dead_ = false;
  isHurt = false;
  RestoreFullHealth();
  ShowBody(true);
  // Handing the motor the present position revives the player on the spot, where RevivalNoADS goes
  // to the map's checkpoint.
  if (engine::CharacterMotor* motor = motor_.Get()) motor->SetPosition(transform().position(), true);
  revived = true;
  if (G67_RevicePopup* popup = _revicePopup.Get()) popup->Hide();
  frame::AnalyticsLogger::LogEvent(kReviveEvent, {{std::string("minigame_index"), frame::MiniGameRegistry::CurrentLogName()}});
}

void G67_CharacterHeal::RevivalNoADS() {
  StopRoutine(deathRoutine_);
  dead_ = false;
  isHurt = false;
  RestoreFullHealth();
  ShowBody(true);
  MoveToMapCheckpoint();
  revived = true;
  if (G67_RevicePopup* popup = _revicePopup.Get()) popup->Hide();
}

void G67_CharacterHeal::OnMapChanged() {
  const int index = RespawnIndex();
  // Stored before RespawnAll, so a respawn that reads it finds the new map's checkpoint. The
  // player-dead event reports the same field.
  if (tmpl::CheckpointParticipant* data = _data.Get()) data->CurrentCheckpointId = index;
  engine::Log::Debug(gameObject().name(), "map changed: checkpoint {}", index);
  if (tmpl::Parkour_CheckpointManager* checkpoints = _checkpointManager.Get()) checkpoints->RespawnAll();
}

}  // namespace g67
