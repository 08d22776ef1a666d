/*
 * Steers a bot through two cooperating parts: transitions set up once in Awake, and the endless
 * Hunt routine begun in Start. They meet in IsHitting, which Hunt raises and lowers, the death
 * report clears and the attack transitions read. Hunt also writes the target into the attack
 * state, while LateUpdate merely observes the controller and traces changes.
 */
#include "games/tsunami/tb_bot_brain.h"

#include <limits>

#include "brainrot/slap/slappable_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "frame/trace/game_trace.h"
#include "template/gear/gear_controller.h"

namespace tsunami {

void TB_BotBrain::Awake() {
  // The upper bound is exclusive, so this gives 0 or 1.
  m_personalityType = Draws().Range(0, 2);
  m_movesBeforeCollecting = m_personalityType == 1 ? kMovesPersonality1 : kMovesPersonality0;
  brainrot::PutBrainrotAIState* put = m_putBrainrotState.Get();
  brainrot::BrainrotCarrier* user = m_user.Get();
  // The base is read from the carrier once, here, so m_owningBase must be set before this runs; a
  // later change of base does not reach the put state.
  if (put && user) put->m_manager = user->m_owningBase;
  tmpl::WanderInZoneAIState* wander = m_wanderInZone.Get();
  if (wander) wander->SetWaitMode(m_personalityType == 1);

  tmpl::AIStateController* controller = StateController.Get();
  TB_GetBrainrotAIState* get = m_getBrainrotState.Get();
  tmpl::AIState* nothing = m_doNothing.Get();
  g67::SlapAttackAIState* attack = m_attackState.Get();
  // Leaving here adds no transitions and no death listener, yet Start still runs the hunt routine.
  if (!controller || !get || !put || !nothing || !wander || !attack) {
    engine::Log::Error(name(), "a bot brain needs its controller and its five states; the bot stays idle");
    return;
  }
  const auto dead = [this] { return IsDead(); };
  // The conditions are called long after Awake returns, so they hold Refs and test them: a state
  // that is gone makes its condition false.
  const engine::Ref<tmpl::WanderInZoneAIState> w(wander);
  const engine::Ref<TB_GetBrainrotAIState> g(get);
  const engine::Ref<brainrot::PutBrainrotAIState> p(put);
  controller->AddTransition(*wander, *get, [this, w] { return w && w->HasMovedAtLeast(m_movesBeforeCollecting); });
  controller->AddTransition(*get, *put, [g] { return g && g->WentHome; });
  controller->AddTransition(*put, *wander, [p] { return p && p->Done; });
  controller->AddTransition(*put, *nothing, dead);
  controller->AddTransition(*get, *nothing, dead);
  // Death also clears IsHitting, so both exits from attack can hold at once. This one is added
  // before the exit to wander, so a dead bot stops instead of wandering.
  controller->AddTransition(*attack, *nothing, dead);
  controller->AddTransition(*nothing, *get, [this] { return !IsDead(); });
  // No such transition is added from the put state, so a hunt that begins during a delivery does
  // not interrupt it.
  controller->AddTransition(*wander, *attack, [this] { return IsHitting; });
  controller->AddTransition(*get, *attack, [this] { return IsHitting; });
  controller->AddTransition(*attack, *wander, [this] { return !IsHitting; });

  if (tmpl::ParkourDeathState* death = m_deathState.Get()) {
    deathConnection_ = death->OnDeadChanged.Connect([this](bool isDead) {
      if (isDead) IsHitting = false;
    });
  }
}

void TB_BotBrain::Start() {
  g67::SlapAttackAIState* attack = m_attackState.Get();
  tmpl::GearController* gears = attack ? attack->m_gearController.Get() : nullptr;
  brainrot::SlapGear* slap = attack ? attack->slapGear.Get() : nullptr;
  if (gears && slap) {
    gears->AttachGear(*slap);
  } else {
    engine::Log::Warning(name(), "no slap gear to attach; the bot's hunts never slap");
  }
  StartRoutine(Hunt());
}

// A bot without a toggler counts as alive.
bool TB_BotBrain::IsDead() const {
  const tmpl::DeathToggler* toggler = m_deathToggler.Get();
  return toggler && toggler->IsDead;
}

brainrot::Slappable* TB_BotBrain::NearestSlappable() const {
  const engine::Vec3 at = transform().position();
  brainrot::Slappable* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  for (brainrot::Slappable* s : brainrot::SlappableRegistry::Registered()) {
    if (!s || s == m_slappable.Get()) continue;
    const engine::Vec3 p = s->transform().position();
    // Height is left out: an offset of (3, 10, 4) counts as 5.
    const float d = glm::length(engine::Vec2(p.x - at.x, p.z - at.z));
    if (d < bestDistance) {
      bestDistance = d;
      best = s;
    }
  }
  return best;
}

// The target is picked before the wait, so by the time the hunt starts another slappable may be
// nearer. With no target the hunt still raises IsHitting, but nothing is traced.
engine::Routine TB_BotBrain::Hunt() {
  for (;;) {
    brainrot::Slappable* target = NearestSlappable();
    g67::SlapAttackAIState* attack = m_attackState.Get();
    if (attack) attack->m_player = target ? engine::Ref<engine::GameObject>(&target->gameObject()) : nullptr;
    // The target may be destroyed during the wait, so a Ref is kept across it and the raw pointer
    // is not used again.
    const engine::Ref<brainrot::Slappable> chosen(target);
    // The added 1 makes the inclusive maximum reachable: Range(15, 120) gives 15 to 119.
    co_await engine::WaitForSeconds{static_cast<float>(Draws().Range(kHuntWaitMin, kHuntWaitMax + 1))};
    IsHitting = true;
    if (const brainrot::Slappable* s = chosen.Get()) {
      frame::GameTrace::WriteFormat("bot_hunt", "{} {}", gameObject().name(), s->gameObject().name());
    }
    co_await engine::WaitForSeconds{static_cast<float>(Draws().Range(kHuntMin, kHuntMax + 1))};
    IsHitting = false;
  }
}

std::string_view TB_BotBrain::BehaviourName(const tmpl::AIState* state) const {
  // Null is answered first because an unset Ref also yields null and would otherwise match it.
  if (!state) return "none";
  if (state == m_wanderInZone.Get()) return "wander";
  if (state == m_getBrainrotState.Get()) return "get_brainrot";
  if (state == m_putBrainrotState.Get()) return "put_brainrot";
  if (state == m_attackState.Get()) return "attack";
  if (state == m_doNothing.Get()) return "do_nothing";
  return "other";
}

void TB_BotBrain::LateUpdate() {
  const tmpl::AIStateController* controller = StateController.Get();
  const tmpl::AIState* current = controller ? controller->currentState() : nullptr;
  // Comparing once per frame means that of several changes within one frame only the last is
  // traced. The first state is traced too, since lastState_ starts as null.
  if (current == lastState_) return;
  lastState_ = current;
  frame::GameTrace::WriteFormat("bot_state", "{} {}", gameObject().name(), BehaviourName(current));
}

}  // namespace tsunami
