/*
 * Registers the launch cycle on the character controller as conditions over a request flag, the
 * motor's velocity and the states' own flags. The conditions outlive Awake, so they hold refs and
 * check them again on each test.
 */
#include "idle/climb/space_state_machine_initializer.h"

#include <utility>

#include "engine/core/log.h"

namespace idle {

void Space_StateMachineInitializer::Awake() {
  tmpl::CharacterStateController* controller = StateController.Get();
  tmpl::CharacterState* normal = m_normalMovement.Get();
  ClimbFallState* fall = m_climbFall.Get();
  SpaceJumpState* jump = m_spaceJump.Get();
  SpaceRunState* run = m_spaceRun.Get();
  SpaceStand* stand = m_spaceStand.Get();
  // All or nothing: one missing part leaves the controller without any of these transitions.
  if (!controller || !normal || !fall || !jump || !run || !stand) {
    engine::Log::Error(name(), "space wiring needs the controller and its five states");
    return;
  }
  const engine::Ref<Space_StateMachineInitializer> self(this);
  const engine::Ref<tmpl::CharacterStateController> controllerRef(controller);
  // Clears the flag in the same test that reads it; otherwise the request that started the run
  // would still be set and fire the jump too.
  const auto request = [self] { return self && std::exchange(self->m_canSpaceJump, false); };
  controller->AddTransition(*normal, *run, request);
  controller->AddTransition(*run, *jump, request);
  controller->AddTransition(*jump, *fall, [self, controllerRef] {
    const engine::CharacterMotor* m =
        controllerRef ? controllerRef->blackboard().Motor.Get() : nullptr;
    // With the default threshold of -10 the fall begins below -11.
    return self && m && m->velocity().y < self->m_fallSpeedThreshold - 1.0f;
  });
  const engine::Ref<ClimbFallState> fallRef(fall);
  controller->AddTransition(*fall, *stand, [fallRef] { return fallRef && fallRef->HitGround; });
  const engine::Ref<SpaceStand> standRef(stand);
  // A stand that no longer exists counts as finished, so the player is not held in it.
  controller->AddTransition(*stand, *normal, [standRef] { return !standRef || standRef->CanMove; });
}

void Space_StateMachineInitializer::SetRunDirection(const engine::Vec3& direction) {
  if (SpaceRunState* run = m_spaceRun.Get()) run->SetRunDirection(direction);
}

}  // namespace idle
