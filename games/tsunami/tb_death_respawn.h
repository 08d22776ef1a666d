#pragma once
// Brings the round's characters back after a death (a wave, a fall, a kill
// contact), one per scene. At its start every carrier of m_interactUsers
// (player first, in user-id order: a list out of that order is logged)
// reports its deaths here through its Parkour_DeathEvent, its checkpoint
// actions found below it join its participant's, and the revive popup gets
// ReviveInPlace for a revive and RespawnAtBase for a decline or a timeout.
//
//   - The player's death: the death sound, OnPlayerDied, the revive popup
//     and the analytics event "player_dead_game_<name>" (no parameters).
//   - A bot's death: 2 s later it stands at its own base (its checkpoint
//     actions with the base as the target) and lives again; a second death
//     while that respawn is pending is ignored.
//   - ReviveInPlace: the player where it stands, with the short shield (3 s);
//     RespawnAtBase: at its base, unshielded. Both raise OnPlayerRespawned,
//     run the player's checkpoint actions and clear its death.
//
// Session trace: `game respawn` (the player) and `game respawn bot=<name>`.

#include <map>
#include <vector>

#include "brainrot/carry/brainrot_carrier.h"
#include "brainrot/slap/shield_button.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "gameplay/revive/pelmo_revive_popup.h"
#include "template/parkour/checkpoint_participant.h"
#include "template/parkour/parkour_checkpoint_manager.h"

namespace tsunami {

class TB_DeathRespawn : public engine::Component,
                        public tmpl::IPlayerDiedAction,
                        public tmpl::IPlayerRespawnedAction {
 public:
  static constexpr float kBotRespawnSeconds = 2.0f;

  static TB_DeathRespawn* Instance();

  engine::Event<> OnPlayerDied;
  engine::Event<> m_spareEvent;  // kept; nothing raises it
  engine::Event<> OnPlayerRespawned;
  engine::Ref<tmpl::CheckpointParticipant> m_player;
  tmpl::CheckpointInfo m_data;
  std::vector<engine::Ref<brainrot::BrainrotCarrier>> m_interactUsers;  // by user id
  std::vector<engine::Tween> m_respawnCoroutines;                        // by user id
  std::map<const tmpl::CheckpointParticipant*, engine::Ref<brainrot::BrainrotCarrier>> m_bases;
  engine::Ref<brainrot::ShieldButton> m_shield;
  engine::Ref<gameplay::Pelmo_RevivePopup> m_revivePopup;

  engine::Event<>& PlayerDied() override { return OnPlayerDied; }
  engine::Event<>& PlayerRespawned() override { return OnPlayerRespawned; }

  void OnDeath(tmpl::CheckpointParticipant& participant);
  void ReviveInPlace();
  void RespawnAtBase();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void RespawnPlayer();
  void RespawnBot(brainrot::BrainrotCarrier& carrier);
  static void RunActions(tmpl::CheckpointParticipant& participant, const tmpl::CheckpointInfo& info);
  static tmpl::CheckpointParticipant* ParticipantOf(const brainrot::BrainrotCarrier& carrier);
  engine::GameObject* BaseObjectOf(const brainrot::BrainrotCarrier& carrier) const;

  std::vector<engine::ScopedConnection> deaths_;
};

}  // namespace tsunami
