#pragma once
// A kinematic body moved to a goal pose in each physics step: moving and
// rotating platforms, lifts, escalators, closing walls. The goal comes from
// the mover's controller when it has one, otherwise from the object's
// transform (moved by code or a tween since the last step). Movers move
// before the character motors in the step; a motor standing stably on a
// mover is carried along (and turned with it), and characters in the way
// are pushed out.
//
// The mover drives the Rigidbody on its object (made kinematic; one is
// added when missing), whose colliders form the moving shape.

#include <memory>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/motor/controller_slot.h"

namespace engine {

class MotorSystem;
class Rigidbody;

class IMoverController {
 public:
  virtual ~IMoverController() = default;
  // The pose to reach in this step; arrives as the mover's current pose.
  virtual void UpdateMovement(glm::vec3& goalPosition, glm::quat& goalRotation,
                              float deltaTime) = 0;
};

class KinematicMover : public Component {
 public:
  KinematicMover() = default;
  KinematicMover(const KinematicMover& other) : Component(other) {}

  // The controller is not owned; a component controller that is destroyed
  // reads as none.
  void SetController(IMoverController* controller);
  IMoverController* controller() const;
  Rigidbody* rigidbody() const { return body_.Get(); }

  // The pose reached in the last step.
  const glm::vec3& transientPosition() const { return transientPosition_; }
  const glm::quat& transientRotation() const { return transientRotation_; }
  // Velocities of the last step's motion.
  const glm::vec3& velocity() const { return velocity_; }
  const glm::vec3& angularVelocity() const { return angularVelocity_; }
  glm::vec3 GetVelocityAtPoint(const glm::vec3& worldPoint) const;

  // Teleports: characters standing on it are not carried by this move.
  void SetPosition(const glm::vec3& position);
  void SetRotation(const glm::quat& rotation);
  void SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation);

  // The last step's motion applied to a point, and its rotation.
  glm::vec3 MovePoint(const glm::vec3& worldPoint) const;
  glm::quat RotationDelta() const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // Called by the motor system in each physics step.
  void Simulate(float dt);

 private:
  friend class MotorSystem;
  void Publish();

  Ref<Rigidbody> body_;
  ControllerSlot<IMoverController> controller_;
  glm::vec3 initialPosition_{0.0f};
  glm::quat initialRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 transientPosition_{0.0f};
  glm::quat transientRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 velocity_{0.0f};
  glm::vec3 angularVelocity_{0.0f};
  std::uint64_t writtenVersion_ = 0;
  int systemIndex_ = -1;
};

}  // namespace engine
