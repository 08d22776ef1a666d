/*
 * Handles characters touching the goal. OnTriggerEnter sorts them by tag: the player goes through
 * PlayerReached, which moves, pays and announces, while a bot is only moved. Reward works out the
 * payment from the dollars manager, the rebirth multiplier and the map current at the moment of
 * the touch. Start fills unset manager references, and a manager that is still absent drops just
 * its own part of the sequence.
 */
#include "games/g67/g67_tele_to_spawn_pos.h"

#include <fmt/format.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "frame/analytics/analytics_logger.h"
#include "frame/constants/game_constants.h"
#include "frame/effects/particle_manager.h"
#include "frame/minigames/minigame_registry.h"
#include "frame/trace/game_trace.h"
#include "games/g67/g67_dollar_wallet.h"
#include "games/g67/g67_dollars_manager.h"
#include "games/g67/g67_map_switch.h"
#include "games/g67/g67_notify_manager.h"
#include "games/g67/g67_rebirth.h"
#include "games/g67/g67_saturate.h"
#include "games/g67/g67_tags.h"
#include "idle/progress/idle_progress_manager.h"
#include "template/parkour/checkpoint_participant.h"

namespace g67 {

void G67_TeleToSpawnPos::Start() {
  if (!_dollarsManager) _dollarsManager = engine::Ref<G67_DollarsManager>(G67_DollarsManager::Instance());
  if (!_notifyManager) _notifyManager = engine::Ref<G67_NotifyManager>(G67_NotifyManager::Instance());
  if (!_rebirth) _rebirth = engine::Ref<G67_Rebirth>(G67_Rebirth::Instance());
  // Unlike the three managers above, this one has no instance to fall back on here, so the scene
  // has to set it.
  if (!_checkpointManager) engine::Log::Warning(gameObject().name(), "no checkpoint manager: the goal sends nobody back");
}

std::int32_t G67_TeleToSpawnPos::Reward() {
  if (const G67_MapSwitch* world = G67_MapSwitch::Current()) {
    // mapFactor is a member and keeps its last value: without a map switch, or on another map
    // number, the scene's or the previous factor applies.
    if (world->CurrentMap() == 1) mapFactor = 1;
    if (world->CurrentMap() == 2) mapFactor = 3;
  }
  const G67_DollarsManager* dollars = _dollarsManager.Get();
  const G67_Rebirth* rebirth = _rebirth.Get();
  const float multiplier = rebirth ? rebirth->rewardMultiplier : 1.0f;
  const float reward = dollars ? static_cast<float>(dollars->DollarReward()) : 0.0f;
  // With a multiplier of 1.5, a reward of 600 and map 2 this gives 1.5 x 600 x 3 = 2700. Without a
  // dollars manager the result is 0.
  return SaturateToInt32(multiplier * reward * static_cast<float>(mapFactor));
}

void G67_TeleToSpawnPos::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject& who = other.gameObject();
  if (who.CompareTag(kPlayerTag)) {
    PlayerReached();
  } else if (who.CompareTag(kBotTag)) {
    tmpl::CheckpointParticipant* bot = who.GetComponentInChildren<tmpl::CheckpointParticipant>();
    tmpl::Parkour_CheckpointManager* checkpoints = _checkpointManager.Get();
    // A tagged bot with no participant on itself or its children is ignored.
    if (bot && checkpoints) checkpoints->SetCheckpoint(*bot, currentSpawnPos);
  }
}

void G67_TeleToSpawnPos::PlayerReached() {
  if (tmpl::Parkour_CheckpointManager* checkpoints = _checkpointManager.Get()) {
    checkpoints->MovePlayerToCheckpoint(currentSpawnPos);
  }
  G67_DollarWallet* wallet = G67_DollarWallet::Current();
  if (wallet) wallet->AddCups(1);
  frame::AnalyticsLogger::LogEvent(
      frame::GameConstants::GetTakeCupEvent(frame::MiniGameRegistry::CurrentLogName()),
      {{std::string(kMapParam), std::to_string(idle::IdleProgressManager::GetCurrentMap())}});
  // Taken once, so the wallet, the notice and the trace all get the same amount, which is the one
  // before the wallet's cap.
  const std::int32_t reward = Reward();
  if (wallet) wallet->AddDollars(reward);
  if (G67_NotifyManager* notify = _notifyManager.Get()) {
    notify->ShowTop(fmt::format(fmt::runtime(kRewardFormat), reward), G67_NotifyManager::kGreen,
                    G67_DollarWallet::kNoticeSeconds);
  }
  if (frame::ParticleManager* particles = frame::ParticleManager::Instance()) particles->PlayConfetti();
  const G67_MapSwitch* world = G67_MapSwitch::Current();
  frame::GameTrace::WriteFormat("goal", "{} reward={} cups={}", world ? world->CurrentMap() : 1, reward,
                                wallet ? wallet->GetCups() : 0);
}

}  // namespace g67
