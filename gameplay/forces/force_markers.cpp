/*
 * Turns the settings of belts and fans into world-space pushes for the receivers to scale by time,
 * and passes a jump pad's multiplier to the receiver on the touching collider's own object.
 */
#include "gameplay/forces/force_markers.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "gameplay/forces/force_push.h"
#include "gameplay/forces/jump_force_receive.h"

namespace gameplay {

engine::Vec3 ConveyorSurface::Push() const { return ForcePush(transform(), LocalDirection, Speed); }

engine::Vec3 WindZone::Push() const { return ForcePush(transform(), LocalDirection, Speed); }

void JumpObject::OnTriggerEnter(engine::Collider& other) {
  if (auto* receiver = other.gameObject().GetComponent<JumpForceReceive>()) {
    receiver->Launch(multipleAirSpeed);
  }
}

}  // namespace gameplay
