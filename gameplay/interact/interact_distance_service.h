#pragma once
// The proximity service behind every interactable: every fifth frame it
// measures the distance from the actor (the player, set by InteractActor) to
// each registered, enabled item and calls OnEnter when the item is not
// inside, within its radius (the radius itself counts) and CanEnter allows,
// and OnExit when it is inside and CanEnter refuses or it is beyond the
// radius. Several items may be inside at once; the last one entered owns
// the interact button.
//
// Start sets the actor and starts the scan on the routine host (which
// survives scene loads) only when no scan runs, so a second Start replaces
// the actor. A scan without an actor does nothing. The indicator controller
// stops the service when its scene goes.

#include "gameplay/interact/distance_interactable.h"
#include "gameplay/interact/distance_scan.h"

namespace gameplay {

class InteractDistanceService : public detail::DistanceScan<IDistanceInteractable, false> {
 public:
  // Defined beside the run reset, so that every program that starts the
  // service also registers the reset of its state.
  static void Start(engine::Transform& actor);
  static void Stop();
  static void ResetStatics() { Clear(); }
};

}  // namespace gameplay
