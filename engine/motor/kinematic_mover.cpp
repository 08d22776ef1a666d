/*
 * Advances a platform by one goal pose per physics step and keeps the poses before and after it,
 * from which velocities and carried points follow. Simulate picks the goal, shifts the old pose
 * into the initial fields, derives the velocities, then has Publish write the transform and the
 * physics body. Enabling and teleporting set both poses equal, so no motion is reported until the
 * next step.
 */
#include "engine/motor/kinematic_mover.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/motor/motor_system.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine {

void KinematicMover::SetController(IMoverController* controller) {
  controller_.Set(controller);
}

IMoverController* KinematicMover::controller() const {
  return controller_.Get();
}

void KinematicMover::Awake() {
  Rigidbody* body = gameObject().GetComponent<Rigidbody>();
  if (!body) {
    body = &gameObject().AddComponentWith<Rigidbody>([](Rigidbody& r) { r.SetKinematic(true); });
  }
  body->SetKinematic(true);
  body_ = Ref<Rigidbody>(body);
}

void KinematicMover::OnEnable() {
  transientPosition_ = initialPosition_ = transform().position();
  transientRotation_ = initialRotation_ = transform().rotation();
  velocity_ = angularVelocity_ = glm::vec3(0.0f);
  writtenVersion_ = transform().version();
  if (Rigidbody* body = body_.Get()) body->mover_ = this;
  MotorSystem::Of(gameObject().runtime()).Add(*this);
}

void KinematicMover::OnDisable() {
  if (Rigidbody* body = body_.Get()) {
    if (body->mover_ == this) body->mover_ = nullptr;
    body->syncedVersion_ = transform().version();
  }
  // The motor system's destructor sets the index to -1, so a mover that outlives it skips this
  // lookup.
  if (systemIndex_ >= 0) MotorSystem::Of(gameObject().runtime()).Remove(*this);
  velocity_ = angularVelocity_ = glm::vec3(0.0f);
}

glm::vec3 KinematicMover::GetVelocityAtPoint(const glm::vec3& worldPoint) const {
  return velocity_ + glm::cross(angularVelocity_, worldPoint - transientPosition_);
}

glm::vec3 KinematicMover::MovePoint(const glm::vec3& worldPoint) const {
  // Turns the point about the mover's old position, then re-bases it on the new one: an unrotated
  // move from x = 0 to x = 1 takes a point at x = 0.5 to 1.5.
  return transientPosition_ + RotationDelta() * (worldPoint - initialPosition_);
}

glm::quat KinematicMover::RotationDelta() const {
  return glm::normalize(transientRotation_ * glm::inverse(initialRotation_));
}

void KinematicMover::SetPosition(const glm::vec3& position) {
  SetPositionAndRotation(position, transientRotation_);
}

void KinematicMover::SetRotation(const glm::quat& rotation) {
  SetPositionAndRotation(transientPosition_, rotation);
}

void KinematicMover::SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation) {
  transientPosition_ = initialPosition_ = position;
  transientRotation_ = initialRotation_ = glm::normalize(rotation);
  velocity_ = angularVelocity_ = glm::vec3(0.0f);
  Publish();
}

void KinematicMover::Simulate(float dt) {
  glm::vec3 goalPosition = transientPosition_;
  glm::quat goalRotation = transientRotation_;
  if (IMoverController* ctl = controller()) {
    // A version other than the one Publish stored means other code moved the transform; if it
    // matches, the goal stays the current pose and both velocities come out zero.
    ctl->UpdateMovement(goalPosition, goalRotation, dt);
  } else if (transform().version() != writtenVersion_) {
    goalPosition = transform().position();
    goalRotation = transform().rotation();
  }
  initialPosition_ = transientPosition_;
  initialRotation_ = transientRotation_;
  transientPosition_ = goalPosition;
  transientRotation_ = glm::normalize(goalRotation);
  velocity_ = (transientPosition_ - initialPosition_) / dt;
  glm::quat delta = RotationDelta();
  // q and -q are the same rotation; a non-negative w picks the turn of at most 180 degrees. A
  // quarter turn in 0.02 s has w = 0.707, so angle = 1.571 and the speed is 78.5 rad/s.
  if (delta.w < 0.0f) delta = -delta;
  float angle = 2.0f * std::acos(std::min(1.0f, delta.w));
  float s = std::sqrt(std::max(0.0f, 1.0f - delta.w * delta.w));
  angularVelocity_ =
      s > 1e-6f ? glm::vec3(delta.x, delta.y, delta.z) / s * (angle / dt) : glm::vec3(0.0f);
  Publish();
}

void KinematicMover::Publish() {
  transform().SetPositionAndRotation(transientPosition_, transientRotation_);
  // Read after the write above, so the next Simulate does not take the mover's own move for an
  // outside one.
  writtenVersion_ = transform().version();
  if (Rigidbody* body = body_.Get(); body && body->world_) {
    body->world_->PlaceBody(*body, transientPosition_, transientRotation_);
  }
}

}  // namespace engine
