/*
 * Decides when a bot changes behaviour. Awake hands the slap gear to the attack state and
 * registers the transitions; the controller then asks their conditions, which combine a state's
 * ready flag with a random draw. Update refills those flags after their cooldowns, while the
 * states clear them. The brain and its states thus work together through public flags on the
 * states.
 */
#include "games/g67/g67_bot_brain.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "template/ai/ai_state.h"

namespace g67 {
namespace {

// Counts a clear ready flag's cooldown; sets it once the time exceeds it.
void TickCooldown(bool& ready, float& timer, float cooldown, float dt) {
  if (ready) return;
  timer += dt;
  // The comparison is strict and the excess is dropped: with a cooldown of 20 s and steps of 0.5
  // s, the 40th step reaches exactly 20 and the 41st sets the flag.
  if (timer > cooldown) {
    ready = true;
    timer = 0.0f;
  }
}

}  // namespace

// The upper bound is exclusive, so the draw is 0 to 9. A local generator stands in when none was
// assigned.
int G67_BotBrain::Draw() {
  G67_WaveRandom fallback;
  return (random ? *random : fallback).Range(0, 10);
}

void G67_BotBrain::Awake() {
  tmpl::AIStateController* controller = StateController.Get();
  tmpl::FollowWaypointsAIState* path = m_followWaypoint.Get();
  SlapAttackAIState* attack = m_attackState.Get();
  G67_FollowPlayerAIState* follow = m_followPlayer.Get();
  G67_LootCashAIState* loot = m_lootItemState.Get();
  G67_HideAIState* hide = m_hideState.Get();
  // Wiring is all or nothing: one absent state leaves the bot without any transition, since each
  // state is dereferenced below.
  if (!controller || !path || !attack || !follow || !loot || !hide) {
    engine::Log::Error(name(), "bot brain needs the controller and its five states");
    return;
  }
  // The gear is optional, unlike the states: without it the transitions are still registered.
  if (brainrot::SlapGear* gear = slapGear.Get()) {
    gear->OnAdded();
    if (tmpl::GearController* gears = m_gearController.Get()) gears->AttachGear(*gear);
  }
  attack->m_gearController = m_gearController;
  attack->slapGear = slapGear;

  // The conditions outlive this call, so they capture references and test them; a state that is
  // gone reads as false, and its transition does not fire.
  const engine::Ref<SlapAttackAIState> a(attack);
  const engine::Ref<G67_FollowPlayerAIState> f(follow);
  const engine::Ref<G67_LootCashAIState> l(loot);
  const engine::Ref<G67_HideAIState> h(hide);
  const engine::Ref<G67_EnemyDetector> detector = _CheckEnemy;
  controller->AddTransition(*path, *attack, [this] { return CanAttack(); });
  controller->AddTransition(*attack, *path, [a] { return a && a->attacked; });
  controller->AddTransition(*path, *follow, [this] { return CanFollow(); });
  controller->AddTransition(*follow, *path, [f] { return f && f->done; });
  controller->AddTransition(*follow, *loot, [this] { return CanLoot(); });
  controller->AddTransition(*loot, *follow, [l] { return l && l->looted; });
  controller->AddTransition(*path, *hide, [detector] { return detector && detector->detected; });
  controller->AddTransition(*hide, *path, [h] { return h && h->continueMove; });
}

bool G67_BotBrain::CanAttack() {
  const engine::GameObject* bot = _bot.Get();
  const engine::GameObject* player = _player.Get();
  const SlapAttackAIState* attack = m_attackState.Get();
  if (!bot || !player || !attack) return false;
  const tmpl::AIStateUtils::Distances d =
      tmpl::AIStateUtils::GetDistances(bot->transform().position(), player->transform().position());
  // Range and readiness come before the draw, so a bot that cannot attack takes no number from the
  // shared generator.
  if (d.horizontal > margins || d.vertical > yMargins || !attack->m_canAttack) return false;
  const int r = Draw();
  engine::Log::Debug(name(), "attack draw {}", r);
  // Draws 0 and 1 pass, two of ten values. A failed draw clears nothing, so the next evaluation
  // tries again.
  return r < 2;
}

bool G67_BotBrain::CanFollow() {
  const G67_FollowPlayerAIState* follow = m_followPlayer.Get();
  return follow && follow->canFollow && Draw() < 2;
}

bool G67_BotBrain::CanLoot() {
  const G67_LootCashAIState* loot = m_lootItemState.Get();
  // Draws 0 to 6 pass, seven of ten values. The short circuit skips the draw while looting is not
  // ready.
  return loot && loot->canLoot && Draw() < 7;
}

void G67_BotBrain::Update() {
  const float dt = engine::Time::deltaTime();
  // The cooldowns run whichever state is active, because they tick here and not in the states' own
  // updates.
  if (SlapAttackAIState* attack = m_attackState.Get()) {
    TickCooldown(attack->m_canAttack, _timeNextAttack, _cooldownAttack, dt);
  }
  if (G67_FollowPlayerAIState* follow = m_followPlayer.Get()) {
    TickCooldown(follow->canFollow, _timeToFollow, _cooldownFollow, dt);
  }
  if (G67_LootCashAIState* loot = m_lootItemState.Get()) {
    TickCooldown(loot->canLoot, _timeToLoot, _cooldownLoot, dt);
  }
}

}  // namespace g67
