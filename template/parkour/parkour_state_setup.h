#pragma once
// The wirings of a racing character. ParkourPlayerStateSetup joins the
// movement states (used by the player and by the bots' movement):
//   normal -> death when dead; death -> normal when alive again;
//   normal -> truss on the truss trigger; truss -> normal on its exit rule.
// ParkourBotStateSetup joins a bot's behaviour states:
//   path -> wander when the path finished; wander -> path when it is not;
//   path -> do nothing when dead; do nothing -> path when alive again.
// Both add their transitions when they awake.

#include <memory>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "template/ai/ai_state_controller.h"
#include "template/ai/generic_ai_states.h"
#include "template/character/character_state_controller.h"
#include "template/parkour/checkpoint_participant.h"
#include "template/parkour/parkour_death_state.h"
#include "template/states/normal_movement_state.h"
#include "template/states/truss_climb_trigger.h"
#include "template/states/truss_climbing_state.h"
#include "template/waypoints/follow_waypoints_ai_state.h"

namespace tmpl {

class ParkourPlayerStateSetup : public engine::Component {
 public:
  void Awake() override;
  TrussClimbTrigger* trussTrigger() const { return trussTrigger_.get(); }

  engine::Ref<CharacterStateController> StateController;
  engine::Ref<NormalMovementState> m_normalMovement;
  engine::Ref<TrussClimbingState> m_trussClimbing;
  engine::Ref<ParkourDeathState> m_deathState;
  engine::Ref<DeathToggler> m_deathToggler;

 private:
  std::shared_ptr<TrussClimbTrigger> trussTrigger_;
};

class ParkourBotStateSetup : public engine::Component {
 public:
  void Awake() override;

  engine::Ref<AIStateController> StateController;
  engine::Ref<FollowWaypointsAIState> m_followWps;
  engine::Ref<WanderAroundAIState> m_wanderAround;
  engine::Ref<DoNothingAIState> m_doNothing;
  engine::Ref<DeathToggler> m_deathToggler;
};

}  // namespace tmpl
