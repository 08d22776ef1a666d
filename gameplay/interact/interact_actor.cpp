/*
 * Hands this object's transform to the proximity service as its actor.
 */
#include "gameplay/interact/interact_actor.h"

#include "gameplay/interact/interact_distance_service.h"

namespace gameplay {

void InteractActor::Start() { InteractDistanceService::Start(transform()); }

}  // namespace gameplay
