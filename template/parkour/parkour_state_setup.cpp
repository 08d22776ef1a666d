/*
 * Connects a racer's states when it awakes, one setup for movement and one for a bot's behaviour.
 * Each checks its references first and, if one is missing, logs an error and adds no transition at
 * all. The conditions read the death toggler and the path at the moment they are evaluated, so
 * nothing has to notify the controllers of a death or a respawn.
 */
#include "template/parkour/parkour_state_setup.h"

#include "engine/core/log.h"

namespace tmpl {

void ParkourPlayerStateSetup::Awake() {
  CharacterStateController* controller = StateController.Get();
  NormalMovementState* normal = m_normalMovement.Get();
  TrussClimbingState* truss = m_trussClimbing.Get();
  ParkourDeathState* death = m_deathState.Get();
  if (!controller || !normal || !truss || !death || !m_deathToggler) {
    engine::Log::Error(name(), "parkour wiring needs the controller, three states and the toggler");
    return;
  }
  const CubraStateBlackboard& board = controller->blackboard();
  trussTrigger_ = std::make_shared<TrussClimbTrigger>(board.Motor.Get(), board.m_trussLayer, truss);
  // Handed on as a weak pointer, which leaves trussTrigger_ as the owner.
  std::weak_ptr<TrussClimbTrigger> trigger = trussTrigger_;
  TrussClimbTrigger::ListenToWallHits(*normal, trigger);
  const engine::Ref<DeathToggler> toggler = m_deathToggler;
  controller->AddTransition(*normal, *death, [toggler] { return toggler && toggler->IsDead; });
  // A destroyed toggler counts as alive: the condition for entering death turns false and this one
  // true, so the character cannot be held in the death state.
  controller->AddTransition(*death, *normal, [toggler] { return !toggler || !toggler->IsDead; });
  TrussClimbTrigger::AddTransitions(*controller, *normal, *truss, trigger);
}

void ParkourBotStateSetup::Awake() {
  AIStateController* controller = StateController.Get();
  FollowWaypointsAIState* follow = m_followWps.Get();
  WanderAroundAIState* wander = m_wanderAround.Get();
  DoNothingAIState* nothing = m_doNothing.Get();
  if (!controller || !follow || !wander || !nothing || !m_deathToggler) {
    engine::Log::Error(name(),
                       "parkour bot wiring needs the controller, three states and the toggler");
    return;
  }
  const engine::Ref<FollowWaypointsAIState> path(follow);
  const engine::Ref<DeathToggler> toggler = m_deathToggler;
  // This condition and the next are opposites while the path state exists. Once it is gone both
  // are false and neither transition fires.
  controller->AddTransition(*follow, *wander, [path] { return path && path->Finished; });
  controller->AddTransition(*wander, *follow, [path] { return path && !path->Finished; });
  controller->AddTransition(*follow, *nothing, [toggler] { return toggler && toggler->IsDead; });
  controller->AddTransition(*nothing, *follow, [toggler] { return !toggler || !toggler->IsDead; });
}

}  // namespace tmpl
