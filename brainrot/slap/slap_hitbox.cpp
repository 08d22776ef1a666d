/*
 * Turns trigger contacts into slaps. A contact is filtered by hitbox state, owner and registry
 * lookup, and the force is then computed from the facing at that moment.
 */
#include "brainrot/slap/slap_hitbox.h"

#include "brainrot/slap/slappable.h"
#include "brainrot/slap/slappable_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "frame/trace/game_trace.h"

namespace brainrot {

engine::Vec3 SlapHitbox::PushForce() const {
  const engine::Collider* owner = Owner.Get();
  const engine::Vec3 forward =
      owner ? owner->gameObject().transform().forward() : gameObject().transform().forward();
  // Normalising keeps the push at m_hitStrength despite the lift. For a level forward the sum is
  // about 1.02 long, so strength 10 gives about 9.8 forward and 2.0 up.
  return engine::SafeNormalize(forward + kUpLift * engine::Vec3Up) * m_hitStrength;
}

void SlapHitbox::SetOn(bool on) {
  if (engine::Collider* box = Hitbox.Get()) box->SetEnabled(on);
}

void SlapHitbox::OnTriggerEnter(engine::Collider& other) {
  // A closed hitbox slaps nobody, whatever reports the contact.
  if (const engine::Collider* box = Hitbox.Get(); box && !box->enabled()) return;
  if (&other == Owner.Get()) return;
  Slappable* target = SlappableRegistry::TryGet(other);
  if (!target) return;
  if (frame::GameTrace::IsOpen()) {
    const engine::Collider* owner = Owner.Get();
    frame::GameTrace::WriteFormat("slap", "{} attacker={}", target->gameObject().name(),
                                  owner ? owner->gameObject().name() : gameObject().name());
  }
  target->ReceiveSlap(PushForce());
}

}  // namespace brainrot
