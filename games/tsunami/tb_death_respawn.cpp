/*
 * Listens to the death events of the round's characters and brings them back by running their
 * checkpoint actions against a target object. A bot returns by itself through a delayed tween held
 * in the slot of its user id; the player returns when the revive popup calls back. Start must run
 * first, since it fills the slots, the participant-to-carrier map and the popup callbacks the rest
 * relies on. Both paths write their target into the shared m_data shortly before RunActions reads
 * it.
 */
#include "games/tsunami/tb_death_respawn.h"

#include <algorithm>

#include "brainrot/base/brainrot_base_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/singleton.h"
#include "engine/tween/tweens.h"
#include "frame/analytics/analytics_logger.h"
#include "frame/audio/audio_manager.h"
#include "frame/constants/game_constants.h"
#include "frame/minigames/minigame_registry.h"
#include "frame/trace/game_trace.h"
#include "template/parkour/parkour_death_event.h"

namespace tsunami {

TB_DeathRespawn* TB_DeathRespawn::Instance() { return engine::InstanceSlot<TB_DeathRespawn>::Get(); }

void TB_DeathRespawn::Awake() {
  if (!engine::InstanceSlot<TB_DeathRespawn>::Claim(this)) {
    engine::Log::Info(gameObject().name(), "a second respawn component was removed");
    gameObject().runtime().Destroy(*this);
  }
}

void TB_DeathRespawn::OnDestroy() {
  // The pending tweens capture this component. Their link is to the game object, which can outlive
  // a component removed on its own, so they are killed here.
  for (engine::Tween& t : m_respawnCoroutines) t.Kill();
  engine::InstanceSlot<TB_DeathRespawn>::Release(this);
}

tmpl::CheckpointParticipant* TB_DeathRespawn::ParticipantOf(const brainrot::BrainrotCarrier& carrier) {
  const engine::GameObject& go = carrier.gameObject();
  if (auto* p = go.GetComponent<tmpl::CheckpointParticipant>()) return p;
  return go.GetComponentInChildren<tmpl::CheckpointParticipant>(true);
}

void TB_DeathRespawn::Start() {
  m_data = tmpl::CheckpointInfo{};
  // The index stays -1 from here on; respawns set only the checkpoint object.
  m_data.index = -1;
  if (gameplay::Pelmo_RevivePopup* popup = m_revivePopup.Get()) {
    popup->SetCallbacks([this] { ReviveInPlace(); }, [this] { RespawnAtBase(); });
  } else {
    engine::Log::Warning(gameObject().name(), "no revive popup; the player stays down after a death");
  }
  m_respawnCoroutines.clear();
  for (std::size_t i = 0; i < m_interactUsers.size(); ++i) {
    brainrot::BrainrotCarrier* carrier = m_interactUsers[i].Get();
    // Added before the empty-entry check, so slot i exists for each list entry i, even one without
    // a carrier.
    m_respawnCoroutines.emplace_back();
    if (!carrier) continue;
    // A mismatch is only logged and the carrier is still connected. OnDeath picks the slot by
    // UserId, so ids must be unique and below the list's size.
    if (carrier->UserId != static_cast<int>(i)) {
      engine::Log::Error(gameObject().name(), "respawn list entry {} ({}) is user {}; respawns go by user id",
                         i, carrier->gameObject().name(), carrier->UserId);
    }
    tmpl::CheckpointParticipant* participant = ParticipantOf(*carrier);
    auto* deathEvent = carrier->gameObject().GetComponentInChildren<tmpl::Parkour_DeathEvent>(true);
    if (!participant || !deathEvent) {
      engine::Log::Error(carrier->gameObject().name(), "no checkpoint participant or death event; it never respawns");
      continue;
    }
    deaths_.push_back(deathEvent->OnDeath.Connect([this](tmpl::CheckpointParticipant& p) { OnDeath(p); }));
    for (tmpl::ICheckpointAction* action : carrier->gameObject().GetComponentsInChildren<tmpl::ICheckpointAction>(true)) {
      auto& actions = participant->m_checkpointActions;
      // An action already listed is not added again, or it would run twice per respawn.
      if (std::find(actions.begin(), actions.end(), action) == actions.end()) actions.push_back(action);
    }
    // OnDeath and RespawnAtBase find the carrier, and through it the base, from the participant
    // alone.
    m_bases[participant] = engine::Ref<brainrot::BrainrotCarrier>(carrier);
  }
}

namespace {

// "death <cause>" with the bot's name for a bot (the cause its death event noted).
void TraceDeath(const tmpl::CheckpointParticipant& participant, std::string_view bot) {
  if (!frame::GameTrace::IsOpen()) return;
  const auto* death = participant.gameObject().GetComponentInChildren<tmpl::Parkour_DeathEvent>(true);
  frame::GameTrace::WriteAbout("death", tmpl::DeathCauseName(death ? death->lastCause() : tmpl::DeathCause::Other),
                               bot);
}

}  // namespace

// The player is recognised first and starts no timer: its respawn waits for the popup's choice. A
// bot needs an entry in m_bases and a valid slot, otherwise its death is dropped without a trace.
void TB_DeathRespawn::OnDeath(tmpl::CheckpointParticipant& participant) {
  if (&participant == m_player.Get()) {
    TraceDeath(participant, "");
    if (frame::AudioManager* audio = frame::AudioManager::Instance()) audio->PlayDeadSound();
    OnPlayerDied.Raise();
    if (gameplay::Pelmo_RevivePopup* popup = m_revivePopup.Get()) popup->Show();
    frame::AnalyticsLogger::LogEvent(
        frame::GameConstants::GetPlayerDeadEvent(frame::MiniGameRegistry::CurrentLogName()));
    return;
  }
  auto it = m_bases.find(&participant);
  brainrot::BrainrotCarrier* carrier = it == m_bases.end() ? nullptr : it->second.Get();
  if (!carrier) return;
  const int id = carrier->UserId;
  // With four list entries the valid ids are 0 to 3; id 4 would index past the slots.
  if (id < 0 || id >= static_cast<int>(m_respawnCoroutines.size())) return;
  engine::Tween& pending = m_respawnCoroutines[static_cast<std::size_t>(id)];
  // Checked before the trace, so a repeated death during the 2 s delay neither logs nor restarts
  // the timer.
  if (pending.IsActive()) return;
  TraceDeath(participant, carrier->gameObject().name());
  // The carrier may be destroyed during the delay, so the callback holds a reference and looks it
  // up again instead of keeping the raw pointer.
  const engine::Ref<brainrot::BrainrotCarrier> ref(carrier);
  pending = engine::tween::Delay(kBotRespawnSeconds).SetLink(gameObject()).OnComplete([this, ref] {
    if (brainrot::BrainrotCarrier* c = ref.Get()) RespawnBot(*c);
  });
}

engine::GameObject* TB_DeathRespawn::BaseObjectOf(const brainrot::BrainrotCarrier& carrier) const {
  brainrot::Brainrot_BaseManager* base = carrier.m_owningBase.Get();
  return base ? &base->gameObject() : nullptr;
}

void TB_DeathRespawn::RunActions(tmpl::CheckpointParticipant& participant, const tmpl::CheckpointInfo& info) {
  for (tmpl::ICheckpointAction* action : participant.m_checkpointActions) {
    if (action) action->Apply(info);
  }
  // Cleared last, so the actions run while the character still counts as dead.
  if (tmpl::DeathToggler* toggler = participant.m_deathToggler.Get()) toggler->IsDead = false;
}

void TB_DeathRespawn::RespawnBot(brainrot::BrainrotCarrier& carrier) {
  tmpl::CheckpointParticipant* participant = ParticipantOf(carrier);
  if (!participant) return;
  // Null when the carrier has no owning base; the actions then receive a null checkpoint.
  m_data.checkpoint = BaseObjectOf(carrier);
  RunActions(*participant, m_data);
  frame::GameTrace::WriteAbout("respawn", "", carrier.gameObject().name());
}

void TB_DeathRespawn::ReviveInPlace() {
  tmpl::CheckpointParticipant* player = m_player.Get();
  // The player's own object serves as the checkpoint, so the target position is where it already
  // stands.
  m_data.checkpoint = player ? &player->gameObject() : nullptr;
  if (brainrot::ShieldButton* shield = m_shield.Get()) shield->ActivateShortShield();
  RespawnPlayer();
}

void TB_DeathRespawn::RespawnAtBase() {
  tmpl::CheckpointParticipant* player = m_player.Get();
  // A missing player or map entry leaves the checkpoint null, and RespawnPlayer still runs.
  auto it = player ? m_bases.find(player) : m_bases.end();
  brainrot::BrainrotCarrier* carrier = it == m_bases.end() ? nullptr : it->second.Get();
  m_data.checkpoint = carrier ? BaseObjectOf(*carrier) : nullptr;
  RespawnPlayer();
}

void TB_DeathRespawn::RespawnPlayer() {
  // Listeners hear of the respawn before the player's actions have run and before its IsDead is
  // cleared.
  OnPlayerRespawned.Raise();
  if (tmpl::CheckpointParticipant* player = m_player.Get()) RunActions(*player, m_data);
  frame::GameTrace::WriteAbout("respawn", "", "");
}

}  // namespace tsunami
