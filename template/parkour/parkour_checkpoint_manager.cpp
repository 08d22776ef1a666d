/*
 * Turns checkpoint contacts, deaths and skips into progress and respawns. Awake builds the
 * checkpoint records and subscribes to the racers' events, which come back through OnReached and
 * OnDeath; OnDeath starts the RespawnAfterDelay routine, and Respawn runs the participant's
 * actions and clears its dead flag. Player and bots share this path, but only the player brings up
 * advertisements and has a respawn that can be cancelled, through pendingRespawn_.
 */
#include "template/parkour/parkour_checkpoint_manager.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "frame/analytics/analytics_logger.h"
#include "frame/constants/game_constants.h"
#include "frame/trace/game_trace.h"
#include "template/parkour/checkpoint_ads.h"
#include "template/parkour/checkpoint_trigger.h"
#include "template/parkour/parkour_death_event.h"

namespace tmpl {

namespace {

std::string CheckpointParam() {
  return std::string(frame::GameConstants::CheckpointIndexParam);
}

}  // namespace

void Parkour_CheckpointManager::Awake() {
  // An empty reference still gets a record, so infos_[i] stays the record of Checkpoints[i].
  // Waypoints may be the shorter list; the remaining records then have no waypoint.
  for (std::size_t i = 0; i < Checkpoints.size(); ++i) {
    CheckpointInfo info;
    info.index = static_cast<int>(i);
    if (i < Waypoints.size()) info.waypoint = Waypoints[i];
    info.checkpoint = Checkpoints[i];
    infos_.push_back(info);
    // emplace keeps the first entry: an object listed at positions 1 and 4 is found as 1.
    if (engine::GameObject* go = Checkpoints[i].Get()) indexByObject_.emplace(go, info.index);
  }
  if (CheckpointParticipant* player = m_player.Get()) Register(*player);
  for (const auto& bot : m_bots) {
    if (CheckpointParticipant* b = bot.Get()) Register(*b);
  }
}

// Meant to run once per participant: a second call would subscribe the handlers again and append
// every action twice.
void Parkour_CheckpointManager::Register(CheckpointParticipant& participant) {
  engine::GameObject& go = participant.gameObject();
  // The racers may outlive the manager.
  const engine::Ref<Parkour_CheckpointManager> self(this);
  if (auto* trigger = go.GetComponentInParent<CheckpointTrigger>()) {
    trigger->OnCheckpointReached.Subscribe([self](CheckpointParticipant& p, engine::GameObject& o) {
      if (self) self->OnReached(p, o);
    });
  }
  if (auto* death = go.GetComponent<Parkour_DeathEvent>()) {
    const engine::Ref<Parkour_DeathEvent> events(death);
    // The cause is not part of the event, so it is read back from the death component while
    // OnDeath is being raised. Kill stores it before raising.
    death->OnDeath.Subscribe([self, events](CheckpointParticipant& p) {
      if (self) self->OnDeath(p, events ? events->lastCause() : DeathCause::Other);
    });
  }
  for (ICheckpointAction* action : go.GetComponents<ICheckpointAction>()) {
    participant.m_checkpointActions.push_back(action);
  }
}

// Needs the records and action lists that Awake filled. The player is placed before
// OnCheckpointChanged is raised, so listeners see it at its checkpoint.
void Parkour_CheckpointManager::Start() {
  if (CheckpointParticipant* player = m_player.Get()) Respawn(*player);
  OnCheckpointChanged.Raise();
  for (const auto& bot : m_bots) {
    if (CheckpointParticipant* b = bot.Get()) Respawn(*b);
  }
}

int Parkour_CheckpointManager::PlayerCheckpointIndex() const {
  const CheckpointParticipant* player = m_player.Get();
  return player ? player->CurrentCheckpointId : 0;
}

const CheckpointInfo* Parkour_CheckpointManager::NextCheckpointInfo() const {
  // With 5 checkpoints, a player on 3 gets record 4; on 4, next is 5 and the result is null. The
  // pointer goes into infos_, which grows only in Awake.
  const auto next = static_cast<std::size_t>(PlayerCheckpointIndex() + 1);
  return next < infos_.size() ? &infos_[next] : nullptr;
}

int Parkour_CheckpointManager::IndexOf(const engine::GameObject& checkpoint) const {
  auto it = indexByObject_.find(&checkpoint);
  return it == indexByObject_.end() ? -1 : it->second;
}

void Parkour_CheckpointManager::OnReached(CheckpointParticipant& participant,
                                          engine::GameObject& checkpoint) {
  const int index = IndexOf(checkpoint);
  // Drops objects that are no checkpoint (-1) and volumes at or behind the current one. A
  // participant on 3 ignores 0 to 3 but may go straight to 5.
  if (index < 0 || participant.CurrentCheckpointId >= index) return;
  // Stored before the events below, so that a listener asking for NextCheckpointInfo already gets
  // the one after this.
  participant.CurrentCheckpointId = index;
  if (frame::GameTrace::IsOpen()) Trace(participant, "checkpoint", std::to_string(index));
  if (!IsPlayer(participant)) return;
  CheckpointAds& ads = CheckpointAds::Get();
  ads.ShowAdBreakInterstitial(ads.CurrentMinigameIndex(),
                              CheckpointAds::kCheckpointReachedPlacement);
  frame::AnalyticsLogger::LogEvent(
      frame::GameConstants::GetCheckpointReachedEvent(ads.CurrentLogName()),
      {{CheckpointParam(), std::int64_t{index}}});
  OnPlayerCheckpointReached.Raise();
  OnCheckpointChanged.Raise();
}

void Parkour_CheckpointManager::OnDeath(CheckpointParticipant& participant, DeathCause cause) {
  Trace(participant, "death", DeathCauseName(cause));
  if (!IsPlayer(participant)) {
    StartRoutine(RespawnAfterDelay(engine::Ref<CheckpointParticipant>(&participant), false));
    return;
  }
  // pendingRespawn_ holds a single handle, so an earlier wait is stopped before it is replaced.
  CancelPlayerRespawn();
  pendingRespawn_ =
      StartRoutine(RespawnAfterDelay(engine::Ref<CheckpointParticipant>(&participant), true));
  OnPlayerDied.Raise();
  CheckpointAds& ads = CheckpointAds::Get();
  ads.ShowAdBreakInterstitial(ads.CurrentMinigameIndex(), CheckpointAds::kPlayerRespawnPlacement);
  frame::AnalyticsLogger::LogEvent(
      frame::GameConstants::GetPlayerDeadEvent(ads.CurrentLogName()),
      {{CheckpointParam(), std::to_string(participant.CurrentCheckpointId)}});
}

engine::Routine Parkour_CheckpointManager::RespawnAfterDelay(
    engine::Ref<CheckpointParticipant> participant, bool player) {
  co_await engine::WaitForSeconds{kRespawnDelay};
  // The participant may have been destroyed during the wait, which is why the routine holds a Ref
  // and not a reference.
  CheckpointParticipant* p = participant.Get();
  if (!p) co_return;
  if (player) {
    // Released before the event is raised: a listener that calls RespawnAll or
    // MovePlayerToCheckpoint then finds nothing pending and cannot stop the routine it is called
    // from.
    pendingRespawn_ = {};
    OnPlayerRespawned.Raise();
  } else {
    // Has to come before Respawn, which picks the place from this number.
    p->CurrentCheckpointId =
        CatchUpCheckpoint(p->CurrentCheckpointId, PlayerCheckpointIndex(), CheckpointCount(),
                          MaxBehind, MaxAhead, MaxAfterLastCheckpoint);
  }
  Respawn(*p);
  if (frame::GameTrace::IsOpen()) {
    // The checkpoint the actions placed it at; none without checkpoints.
    const int n = CheckpointCount();
    Trace(*p, "respawn",
          n == 0 ? std::string()
                 : "checkpoint=" + std::to_string(std::clamp(p->CurrentCheckpointId, 0, n - 1)));
  }
}

void Parkour_CheckpointManager::Trace(const CheckpointParticipant& participant,
                                      std::string_view event, std::string_view value) const {
  frame::GameTrace::WriteAbout(
      event, value, IsPlayer(participant) ? std::string_view() : participant.gameObject().name());
}

void Parkour_CheckpointManager::Respawn(CheckpointParticipant& participant) {
  const int n = CheckpointCount();
  if (n == 0) {
    engine::Log::Warning(name(), "no checkpoints: {} comes back where it is",
                         participant.gameObject().name());
  } else {
    // Limits only the place, not the stored number: a participant on 7 of 5 checkpoints appears at
    // 4 and keeps 7.
    const int index = std::clamp(participant.CurrentCheckpointId, 0, n - 1);
    const CheckpointInfo info = infos_[static_cast<std::size_t>(index)];
    for (ICheckpointAction* action : participant.m_checkpointActions) {
      action->Apply(info);
    }
  }
  // Cleared last, and also without checkpoints, since Kill ignores a participant that is still
  // marked dead.
  if (DeathToggler* toggler = participant.m_deathToggler.Get()) toggler->IsDead = false;
}

// With all three limits at 2, n = 10 and the player on 5, a bot on 7 stays, while one on 4 or 8
// draws from 3 to 6. With the player on 9, a bot on 4 draws from 7 to 10, and the cap n - 2 turns
// 9 or 10 into 8. For n = 1 the cap is -1 and the final clamp gives 0.
int Parkour_CheckpointManager::CatchUpCheckpoint(int b, int q, int n, int maxBehind, int maxAhead,
                                                 int maxAfterLast) {
  const int lead = b - q;
  if (lead < 0 || lead > 2) {
    const int low = q - maxBehind;
    const int high = q + maxAhead;
    b = high > low ? engine::Random::Range(low, high) : q;
  }
  if (b < 0) b = 0;
  b = std::min(b, n - maxAfterLast);
  return std::clamp(b, 0, std::max(n - 1, 0));
}

void Parkour_CheckpointManager::CancelPlayerRespawn() {
  if (pendingRespawn_.IsRunning()) StopRoutine(pendingRespawn_);
  pendingRespawn_ = {};
}

// Unlike OnReached this can also move a participant back, and it shows no interstitial and logs no
// analytics. The events are raised before the respawn actions run.
void Parkour_CheckpointManager::SetCheckpoint(CheckpointParticipant& participant, int index) {
  if (index < 0 || index >= CheckpointCount()) return;
  participant.CurrentCheckpointId = index;
  if (IsPlayer(participant)) {
    OnPlayerCheckpointReached.Raise();
    OnCheckpointChanged.Raise();
  }
  Respawn(participant);
}

void Parkour_CheckpointManager::MovePlayerToCheckpoint(int index) {
  // Cancelling first would leave a dead player dead for good.
  if (index < 0 || index >= CheckpointCount()) return;
  // Otherwise the old wait would run out later and respawn the player a second time. SetCheckpoint
  // respawns at once and clears the dead flag in its place.
  CancelPlayerRespawn();
  if (CheckpointParticipant* player = m_player.Get()) SetCheckpoint(*player, index);
}

// Checkpoint numbers stay as they are; the catch-up rule for bots is not applied here.
void Parkour_CheckpointManager::RespawnAll() {
  CancelPlayerRespawn();
  if (CheckpointParticipant* player = m_player.Get()) Respawn(*player);
  OnCheckpointChanged.Raise();
  for (const auto& bot : m_bots) {
    if (CheckpointParticipant* b = bot.Get()) Respawn(*b);
  }
}

void Parkour_CheckpointManager::OfferSkip(bool logNext) {
  // Nothing to skip to on the last checkpoint. An empty course ends here too, as 0 >= -1.
  if (PlayerCheckpointIndex() >= CheckpointCount() - 1) return;
  CheckpointAds& ads = CheckpointAds::Get();
  const engine::Ref<Parkour_CheckpointManager> self(this);
  ads.ShowRewarded(
      ads.CurrentMinigameIndex(),
      [self, logNext] {
        Parkour_CheckpointManager* m = self.Get();
        if (!m) return;
        // Read when the reward arrives, not when the offer was made, because the player may have
        // moved on. From 3, the event carries 3 (or 4 with logNext) and the player goes to 4. If
        // the last checkpoint was reached meanwhile, MovePlayerToCheckpoint ignores the index.
        const int current = m->PlayerCheckpointIndex();
        frame::AnalyticsLogger::LogEvent(
            frame::GameConstants::GetRewardedSkipCheckpointEvent(
                CheckpointAds::Get().CurrentLogName()),
            {{CheckpointParam(), std::to_string(logNext ? current + 1 : current)}});
        m->MovePlayerToCheckpoint(current + 1);
      },
      [] { frame::GameConstants::ShowWatchVideoFailedToast(); },
      CheckpointAds::kSkipCheckpointPlacement);
}

}  // namespace tmpl
