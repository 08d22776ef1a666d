#pragma once
// Runs a checkpoint course for the player and the racing bots. Characters
// move forward through the ordered checkpoint volumes (progress never goes
// back; skipping is fine), die on deadly contacts, falls or when stuck, and
// are respawned at their checkpoint two seconds later through their
// checkpoint actions. The player's progress shows ad-break interstitials
// and logs analytics; a rewarded advertisement skips one checkpoint; a bot
// that respawns more than 2 checkpoints ahead of the player or behind it is
// moved near the player (CatchUpCheckpoint). Checkpoints reached, deaths
// (with their cause) and respawns after a death go to the session trace as
// game lines, with bot=<name> for a bot.
//
// Set up at creation (Awake): fill Checkpoints, Waypoints, m_player and
// m_bots before. At start everybody is respawned at checkpoint 0 (or the
// number already set).

#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "template/character/death_cause.h"
#include "template/parkour/checkpoint_participant.h"
#include "template/waypoints/waypoint.h"

namespace tmpl {

// Listeners find the manager among the components of its object by these.
// Every checkpoint manager of a game raises PlayerDied when the player dies
// (as its respawn wait starts) and PlayerRespawned when that respawn runs.
class IPlayerDiedAction {
 public:
  virtual ~IPlayerDiedAction() = default;
  virtual engine::Event<>& PlayerDied() = 0;
};
class ICheckpointNotifier {
 public:
  virtual ~ICheckpointNotifier() = default;
  virtual engine::Event<>& PlayerCheckpointReached() = 0;
  virtual engine::Event<>& CheckpointChanged() = 0;
  virtual int PlayerCheckpointIndex() const = 0;
  virtual int CheckpointCount() const = 0;
  // None on the last checkpoint.
  virtual const CheckpointInfo* NextCheckpointInfo() const = 0;
  // -1 for an object that is no checkpoint.
  virtual int IndexOf(const engine::GameObject& checkpoint) const = 0;
};
class IPlayerRespawnedAction {
 public:
  virtual ~IPlayerRespawnedAction() = default;
  virtual engine::Event<>& PlayerRespawned() = 0;
};

class Parkour_CheckpointManager : public engine::Component,
                                  public IPlayerDiedAction,
                                  public ICheckpointNotifier,
                                  public IPlayerRespawnedAction {
 public:
  static constexpr float kRespawnDelay = 2.0f;

  void Awake() override;
  void Start() override;

  // Ignored for an index outside the list. Sets the participant's
  // checkpoint (for the player raises OnPlayerCheckpointReached and
  // OnCheckpointChanged) and respawns it there at once.
  void SetCheckpoint(CheckpointParticipant& participant, int index);
  // For an index of the list: cancels a pending player respawn, then
  // SetCheckpoint for the player. Ignored otherwise (a dead player's
  // respawn goes on).
  void MovePlayerToCheckpoint(int index);
  // Cancels a pending player respawn; respawns the player, raises
  // OnCheckpointChanged, respawns every bot.
  void RespawnAll();
  // A rewarded advertisement that moves the player one checkpoint on; the
  // event's "checkpoint_index" is the current index (or the next one).
  void OfferSkipCheckpoint() { OfferSkip(false); }
  void OfferSkipCheckpointLogNext() { OfferSkip(true); }

  // The catch-up rule for a respawning bot on b while the player is on q of
  // n checkpoints: kept when 0 to 2 ahead, else a random checkpoint in
  // [q - maxBehind, q + maxAhead) (q when that is empty); never above
  // n - maxAfterLast and always within [0, n - 1].
  static int CatchUpCheckpoint(int b, int q, int n, int maxBehind, int maxAhead, int maxAfterLast);

  engine::Event<>& PlayerDied() override { return OnPlayerDied; }
  engine::Event<>& PlayerCheckpointReached() override { return OnPlayerCheckpointReached; }
  engine::Event<>& CheckpointChanged() override { return OnCheckpointChanged; }
  engine::Event<>& PlayerRespawned() override { return OnPlayerRespawned; }
  int PlayerCheckpointIndex() const override;
  int CheckpointCount() const override { return static_cast<int>(Checkpoints.size()); }
  const CheckpointInfo* NextCheckpointInfo() const override;
  int IndexOf(const engine::GameObject& checkpoint) const override;
  bool PlayerRespawnPending() const { return pendingRespawn_.IsRunning(); }

  std::vector<engine::Ref<engine::GameObject>> Checkpoints;
  std::vector<engine::Ref<Waypoint>> Waypoints;
  engine::Ref<CheckpointParticipant> m_player;
  std::vector<engine::Ref<CheckpointParticipant>> m_bots;
  int MaxBehind = 2;
  int MaxAhead = 2;
  int MaxAfterLastCheckpoint = 2;

  engine::Event<> OnPlayerDied;
  engine::Event<> OnPlayerCheckpointReached;
  engine::Event<> OnCheckpointChanged;
  engine::Event<> OnPlayerRespawned;

 private:
  void Register(CheckpointParticipant& participant);
  void OnReached(CheckpointParticipant& participant, engine::GameObject& checkpoint);
  void OnDeath(CheckpointParticipant& participant, DeathCause cause);
  engine::Routine RespawnAfterDelay(engine::Ref<CheckpointParticipant> participant, bool player);
  void Respawn(CheckpointParticipant& participant);
  void CancelPlayerRespawn();
  bool IsPlayer(const CheckpointParticipant& participant) const {
    return m_player.Get() == &participant;
  }
  void OfferSkip(bool logNext);
  // "game <event> <value>", plus bot=<name> for a bot.
  void Trace(const CheckpointParticipant& participant, std::string_view event,
             std::string_view value) const;

  std::vector<CheckpointInfo> infos_;
  std::unordered_map<const engine::GameObject*, int> indexByObject_;
  engine::RoutineHandle pendingRespawn_;
};

}  // namespace tmpl
