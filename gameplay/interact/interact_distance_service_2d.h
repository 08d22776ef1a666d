#pragma once
// The proximity service on horizontal distance (the height difference is
// ignored), with no CanEnter: enter when not inside and within the radius,
// exit when inside and beyond it. Started and stopped by the game that uses
// it; like the 3D service, a second Start keeps the one routine and replaces
// the actor.

#include "gameplay/interact/distance_interactable.h"
#include "gameplay/interact/distance_scan.h"

namespace gameplay {

class InteractDistanceService2D : public detail::DistanceScan<IDistanceInteractable2D, true> {
 public:
  // Defined beside the run reset, so that every program that starts the
  // service also registers the reset of its state.
  static void Start(engine::Transform& actor);
  static void Stop();
  static void ResetStatics() { Clear(); }
};

}  // namespace gameplay
