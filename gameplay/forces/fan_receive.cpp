/*
 * Keeps the set of wind zones the character is inside and adds their pushes to the normal movement
 * each physics step. The trigger callbacks fill and empty the set, and a death event on the same
 * object clears it.
 */
#include "gameplay/forces/fan_receive.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "template/parkour/parkour_death_event.h"

namespace gameplay {

void FanReceive::Awake() {
  if (!motor) motor = gameObject().GetComponent<engine::CharacterMotor>();
  if (!_movement) _movement = gameObject().GetComponent<tmpl::NormalMovementState>();
}

void FanReceive::Start() {
  if (auto* death = gameObject().GetComponent<tmpl::Parkour_DeathEvent>()) {
    onDeath_ = death->OnDeath.Connect([this](tmpl::CheckpointParticipant&) { ClearZones(); });
  }
}

void FanReceive::OnTriggerEnter(engine::Collider& other) {
  auto* zone = other.gameObject().GetComponent<WindZone>();
  if (!zone) return;
  // Entering a zone already listed must not add it twice, or its push would count double.
  const bool known = std::any_of(zones_.begin(), zones_.end(),
                                 [zone](const engine::Ref<WindZone>& z) { return z.Get() == zone; });
  if (!known) zones_.emplace_back(zone);
}

void FanReceive::OnTriggerExit(engine::Collider& other) {
  auto* zone = other.gameObject().GetComponent<WindZone>();
  if (!zone) return;
  std::erase_if(zones_, [zone](const engine::Ref<WindZone>& z) { return z.Get() == zone; });
}

void FanReceive::FixedUpdate() {
  engine::CharacterMotor* m = motor.Get();
  tmpl::NormalMovementState* movement = _movement.Get();
  if (!m || !movement || zones_.empty()) return;
  // Destroyed zones must go before the loop, which dereferences each reference untested.
  std::erase_if(zones_, [](const engine::Ref<WindZone>& z) { return !z; });
  const bool stable = m->groundingStatus().isStableOnGround;
  const float dt = engine::Time::fixedDeltaTime();
  for (const engine::Ref<WindZone>& ref : zones_) {
    const WindZone& zone = *ref;
    // Stable ground alone selects affectGround; a character on a slope too steep to be stable is
    // treated as airborne.
    if (stable ? zone.affectGround : zone.affectAir) movement->AddVelocity(zone.Push() * dt);
  }
}

}  // namespace gameplay
