#pragma once
// The standard path wiring of a bot: follow the waypoints until the walk
// finishes, then wander around where it ended; back to the path when it is
// not finished any more (a new walk was set). Adds its transitions in Awake.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "template/ai/ai_state_controller.h"
#include "template/ai/generic_ai_states.h"
#include "template/waypoints/follow_waypoints_ai_state.h"

namespace tmpl {

class WaypointWanderStateSetup : public engine::Component {
 public:
  void Awake() override;

  engine::Ref<AIStateController> StateController;
  engine::Ref<FollowWaypointsAIState> m_followWps;
  engine::Ref<WanderAroundAIState> m_wanderAround;
};

}  // namespace tmpl
