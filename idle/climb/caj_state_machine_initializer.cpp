/*
 * Builds the player's climb state graph in Awake and filters the normal state's wall hits for it.
 * The two halves meet in wallHit_: OnWallHit sets it when a hit passes all its tests, and the
 * normal-to-climb condition takes it. The conditions run later than Awake, so they hold Refs and
 * test them on each call instead of keeping the raw pointers.
 */
#include "idle/climb/caj_state_machine_initializer.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/primitive_colliders.h"

namespace idle {

using engine::Vec3;

engine::CharacterMotor* CAJ_StateMachineInitializer::Motor() const {
  tmpl::CharacterStateController* controller = StateController.Get();
  return controller ? controller->blackboard().Motor.Get() : nullptr;
}

void CAJ_StateMachineInitializer::Awake() {
  tmpl::CharacterStateController* controller = StateController.Get();
  tmpl::CharacterState* normal = m_normalMovement.Get();
  StaminaClimbState* climb = m_trussClimbing.Get();
  ClimbFallState* fall = m_climbFall.Get();
  ClimbJumpState* jump = m_climbJump.Get();
  // All five are checked before anything is connected, so a missing one leaves no half-wired
  // graph.
  if (!controller || !normal || !climb || !fall || !jump) {
    engine::Log::Error(name(), "climb wiring needs the controller and its four states");
    return;
  }

  connections_.Connect(normal->OnWallHitEvent,
                       [this](engine::Collider& c, Vec3 n, Vec3 p) { OnWallHit(c, n, p); });

  const engine::Ref<CAJ_StateMachineInitializer> self(this);
  const engine::Ref<StaminaClimbState> climbRef(climb);
  const engine::Ref<ClimbFallState> fallRef(fall);
  controller->AddTransition(*normal, *fall, [self] {
    const engine::CharacterMotor* m = self ? self->Motor() : nullptr;
    return m && !m->groundingStatus().foundAnyGround &&
           m->velocity().y < self->m_fallSpeedThreshold;
  });
  controller->AddTransition(*fall, *normal, [self, fallRef] {
    if (!self || !fallRef || !fallRef->HitGround) return false;
    // The condition itself raises the event, so it may do so only on the path that returns true.
    self->OnGroundHitEvent.Raise();
    return true;
  });
  controller->AddTransition(*normal, *climb,
                            [self] { return self && std::exchange(self->wallHit_, false); });
  controller->AddTransition(*climb, *jump,
                            [climbRef] { return climbRef && climbRef->JumpRequested(); });
  controller->AddTransition(*climb, *normal,
                            [climbRef] { return !climbRef || climbRef->CheckClimbEnd(); });
  controller->AddTransition(*jump, *normal, [self] {
    const engine::CharacterMotor* m = self ? self->Motor() : nullptr;
    if (!m) return false;
    if (m->groundingStatus().foundAnyGround) {
      self->OnGroundHitEvent.Raise();
      return true;
    }
    return m->velocity().y < self->m_fallSpeedThreshold - 1.0f;
  });
}

void CAJ_StateMachineInitializer::OnWallHit(engine::Collider& collider, const Vec3& normal,
                                            const Vec3&) {
  // Clearing first means the latest hit decides: each early return below leaves the flag false.
  wallHit_ = false;
  // For a unit normal, y = 0.5 is 60 degrees from straight up, so floors (y = 1) and gentler
  // slopes drop out here.
  if (normal.y > kMaxWallNormalY) return;
  tmpl::CharacterStateController* controller = StateController.Get();
  if (!controller) return;
  const tmpl::CubraStateBlackboard& blackboard = controller->blackboard();
  if ((blackboard.m_trussLayer & engine::LayerBit(collider.gameObject().layer())) == 0) return;
  const tmpl::CharacterInputHolder* in = blackboard.InputHolder.get();
  if (!in || in->MoveInput.z < kMinForwardInput) return;
  const engine::CharacterMotor* m = blackboard.Motor.Get();
  if (!m) return;
  // engine::Angle counts a zero-length vector as 0 degrees.
  const Vec3 into{-normal.x, 0.0f, -normal.z};
  // The normal points out of the wall, so its flattened reverse is the way in: normal (0, 0, -1)
  // gives (0, 0, 1), and a character facing +z is at 0 degrees.
  if (engine::Angle(m->characterForward(), into) >= kMaxWallAngle) return;
  auto* box = dynamic_cast<engine::BoxCollider*>(&collider);
  if (!box) return;
  // The box is handed over before the flag is raised, so the climb has it when the transition
  // passes.
  if (StaminaClimbState* climb = m_trussClimbing.Get()) climb->SetTrussBox(box);
  wallHit_ = true;
}

}  // namespace idle
