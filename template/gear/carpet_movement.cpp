/*
 * Steers a flying character from the camera. OnUpdate turns the input into a direction that
 * ComputeVelocity scales, while ComputeRotation turns the upright body and tilts the carpet's
 * visual separately. OnEnter and OnExit switch ground snapping off and back on as a pair.
 */
#include "template/gear/carpet_movement.h"

#include <glm/geometric.hpp>

#include "engine/core/transform.h"
#include "engine/motor/character_motor.h"

namespace tmpl {

void CarpetMovement::OnEnter() {
  CharacterState::OnEnter();
  if (engine::CharacterMotor* m = motor()) {
    m->ForceUnground(kUngroundSeconds);
    m->SetGroundSnapping(false);
  }
}

void CarpetMovement::OnExit() {
  if (engine::CharacterMotor* m = motor()) m->SetGroundSnapping(true);
  if (engine::GameObject* graphic = m_graphicComponent.Get()) {
    // Undoes the tilt that ComputeRotation gave the visual, so it sits straight on its parent
    // again.
    graphic->transform().SetLocalRotation(engine::QuatIdentity);
  }
}

void CarpetMovement::OnUpdate(float /*deltaTime*/) {
  const CharacterInputHolder* in = input();
  if (!in) return;
  // The camera's full rotation is used, pitch included, so looking up while moving forward climbs.
  // Without input the last direction is kept.
  move_ = engine::LookRotation(in->CameraForward, in->CameraUp) * in->MoveInput;
}

void CarpetMovement::ComputeRotation(engine::Quat& rotation, float deltaTime) {
  const CharacterInputHolder* in = input();
  if (!in) return;
  const float t = RotationSharpness * deltaTime;
  engine::Vec3 flat{in->CameraForward.x, 0.0f, in->CameraForward.z};
  // Looking straight up or down leaves no heading to normalize, so the body keeps its rotation.
  if (glm::dot(flat, flat) > 1e-8f) {
    rotation =
        engine::Slerp(rotation, engine::LookRotation(glm::normalize(flat), engine::Vec3Up), t);
  }
  if (engine::GameObject* graphic = m_graphicComponent.Get()) {
    const engine::Quat target = engine::LookRotation(in->CameraForward, in->CameraUp);
    graphic->transform().SetRotation(engine::Slerp(graphic->transform().rotation(), target, t));
  }
}

void CarpetMovement::ComputeVelocity(engine::Vec3& velocity, float /*deltaTime*/) {
  velocity = move_ * TargetSpeed;
}

}  // namespace tmpl
