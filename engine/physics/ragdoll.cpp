/*
 * Applies one kinematic state to a whole hierarchy, looking the bodies up again on each call
 * instead of keeping a list.
 */
#include "engine/physics/ragdoll.h"

#include "engine/core/game_object.h"
#include "engine/physics/rigidbody.h"

namespace engine {

std::vector<Rigidbody*> Ragdoll::bodies() const {
  return gameObject().GetComponentsInChildren<Rigidbody>(true);
}

bool Ragdoll::isKinematic() const {
  for (Rigidbody* b : bodies()) {
    if (!b->isKinematic()) return false;
  }
  return true;
}

void Ragdoll::SetKinematic(bool kinematic) {
  for (Rigidbody* b : bodies()) {
    b->SetKinematic(kinematic);
    // SetKinematic returns early for bodies already dynamic; this still wakes them.
    if (!kinematic) b->WakeUp();
  }
}

}  // namespace engine
