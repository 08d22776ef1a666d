/*
 * Registers two opposite transitions between following and wandering, both decided by the same
 * Finished flag, so they never hold together.
 */
#include "template/waypoints/waypoint_wander_state_setup.h"

#include "engine/core/log.h"

namespace tmpl {

void WaypointWanderStateSetup::Awake() {
  AIStateController* controller = StateController.Get();
  FollowWaypointsAIState* follow = m_followWps.Get();
  WanderAroundAIState* wander = m_wanderAround.Get();
  if (!controller || !follow || !wander) {
    engine::Log::Error(name(), "waypoint wiring needs the controller and both states");
    return;
  }
  // Both conditions capture a copy of this reference and stay false when it is empty.
  const engine::Ref<FollowWaypointsAIState> path(follow);
  controller->AddTransition(*follow, *wander, [path] { return path && path->Finished; });
  controller->AddTransition(*wander, *follow, [path] { return path && !path->Finished; });
}

}  // namespace tmpl
