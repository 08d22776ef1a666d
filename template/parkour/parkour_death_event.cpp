/*
 * Watches a racer for deadly contacts, falls and being stuck, and sends each case through Kill,
 * which acts only while the participant is alive. Awake hooks the wall hits, Start builds the
 * stuck check, and FixedUpdate tests falls and stuckness at each physics step. The dead flag is
 * not cleared here: until a respawn resets it, no further death is raised.
 */
#include "template/parkour/parkour_death_event.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "template/shield/deadly_contact.h"

namespace tmpl {

bool Parkour_DeathEvent::IsDead() const {
  CheckpointParticipant* p = m_data.Get();
  return p && p->IsDead();
}

void Parkour_DeathEvent::Awake() {
  CheckpointParticipant* p = m_data.Get();
  DeathToggler* toggler = p ? p->m_deathToggler.Get() : nullptr;
  if (!toggler) {
    engine::Log::Error(name(), "death events need the participant and its death toggler");
    return;
  }
  for (const auto& state : toggler->m_killableStates) {
    if (CharacterState* s = state.Get()) {
      s->OnWallHitEvent.Subscribe(
          [this](engine::Collider& collider, engine::Vec3, engine::Vec3) { OnContact(collider); });
    }
  }
}

void Parkour_DeathEvent::Start() {
  stuck_ = std::make_unique<CheckStuckComponent>(Motor.Get(), checkInterval, minDistancePerSecond,
                                                 stuckTimeToDie);
}

void Parkour_DeathEvent::OnContact(engine::Collider& other) {
  if (IsDead()) return;
  const engine::GameObject& object = other.gameObject();
  if (!IsDeadlyContact(object, m_killTag)) return;
  // The contact is already known to be deadly; the tag only selects the cause that is reported.
  Kill(object.CompareTag(kInstantDeathTag) ? DeathCause::InstantDeath : DeathCause::Kill);
}

void Parkour_DeathEvent::FixedUpdate() {
  engine::CharacterMotor* m = Motor.Get();
  if (!m) return;
  if (FallDeath && !IsDead() && m->velocity().y < kFallDeathSpeed) {
    engine::Log::Info(name(), "fell too fast ({} units/s): dies", m->velocity().y);
    Kill(DeathCause::Fall);
  }
  // Tests IsDead again because the speed check above may have killed the racer in this same step.
  if (!IsDead() && m->transientPosition().y < KillHeight) {
    engine::Log::Info(name(), "below the kill height ({}): dies", KillHeight);
    Kill(DeathCause::Fall);
  }
  if (StuckDeath && stuck_ && stuck_->IsStuck(engine::Time::fixedDeltaTime())) {
    engine::Log::Info(name(), "stuck: dies");
    Kill(DeathCause::Stuck);
  }
}

void Parkour_DeathEvent::Kill(DeathCause cause) {
  CheckpointParticipant* p = m_data.Get();
  if (!p || !p->m_deathToggler || p->IsDead()) return;
  // Flag and cause are set before the event: handlers read lastCause, and a Kill called from
  // inside a handler returns at the check above.
  p->m_deathToggler->IsDead = true;
  lastCause_ = cause;
  OnDeath.Raise(*p);
}

}  // namespace tmpl
