/*
 * Keeps joints registered with the physics world while their component is enabled, and turns their
 * stored settings into Bullet constraints. OnEnable adds the joint to the world; disabling,
 * destroying or deleting it removes it if world_ is set. The setters store a value and then go
 * through LimitsChanged, because a link is rebuilt from the settings instead of being adjusted in
 * place.
 */
#include "engine/physics/joints.h"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine {

Joint::Joint() = default;

// The world, constraint and linked-body members keep their null defaults, so the copy starts
// unregistered and its destructor does not call a world it never joined.
Joint::Joint(const Joint& other)
    : Component(other), settings_(other.settings_), connected_(other.connected_) {}

Joint::~Joint() {
  if (world_) world_->RemoveJoint(*this);
}

void Joint::OnEnable() {
  if (!gameObject().GetComponent<Rigidbody>()) {
    Log::Warning(gameObject().name(), "a joint needs a rigid body on its object");
  }
  PhysicsWorld::Of(gameObject().runtime()).AddJoint(*this);
}

void Joint::OnDisable() {
  if (world_) world_->RemoveJoint(*this);
}

void Joint::OnDestroy() {
  if (world_) world_->RemoveJoint(*this);
}

// Before the joint is registered this does nothing; the stored values are read when the constraint
// is built.
void Joint::LimitsChanged() {
  if (world_ && registered_) world_->RelinkJoint(*this);
}

void Joint::SetConnectedBody(Rigidbody* body) {
  connected_ = Ref<Rigidbody>(body);
  LimitsChanged();
}

void Joint::SetAnchor(const glm::vec3& localAnchor) {
  settings_.anchor = localAnchor;
  LimitsChanged();
}

void Joint::SetAxis(const glm::vec3& localAxis) {
  settings_.axis = localAxis;
  LimitsChanged();
}

void Joint::SetEnableCollision(bool enable) {
  settings_.enableCollision = enable;
  LimitsChanged();
}

// --- Hinge

void HingeJoint::SetLimits(bool use, float minDegrees, float maxDegrees) {
  // The bounds may come in either order: 30 and -10 are stored as -10 to 30.
  useLimits_ = use;
  minAngle_ = std::min(minDegrees, maxDegrees);
  maxAngle_ = std::max(minDegrees, maxDegrees);
  LimitsChanged();
}

std::unique_ptr<btTypedConstraint> HingeJoint::CreateConstraint(btRigidBody& a, btRigidBody* b,
                                                                const btTransform& frameA,
                                                                const btTransform& frameB) const {
  // Bullet hinges turn about the frame's z axis; ours is x.
  btTransform toZ(btQuaternion(btVector3(0, 1, 0), SIMD_HALF_PI));
  // The quarter turn about y carries z (0, 0, 1) onto x (1, 0, 0), so frameA * toZ has its z along
  // the joint axis. Both frames take the same turn, which leaves their relative pose unchanged.
  std::unique_ptr<btHingeConstraint> hinge;
  if (b) {
    hinge = std::make_unique<btHingeConstraint>(a, *b, frameA * toZ, frameB * toZ, false);
  } else {
    hinge = std::make_unique<btHingeConstraint>(a, frameA * toZ, false);
  }
  if (useLimits_) hinge->setLimit(glm::radians(minAngle_), glm::radians(maxAngle_));
  return hinge;
}

// --- Cone twist

void ConeTwistJoint::SetLimits(float swingSpan1Degrees, float swingSpan2Degrees,
                               float twistSpanDegrees) {
  swing1_ = std::max(0.0f, swingSpan1Degrees);
  swing2_ = std::max(0.0f, swingSpan2Degrees);
  twist_ = std::max(0.0f, twistSpanDegrees);
  LimitsChanged();
}

void ConeTwistJoint::SetSwingAxis(const glm::vec3& localAxis) {
  swingAxis_ = localAxis;
  LimitsChanged();
}

std::unique_ptr<btTypedConstraint> ConeTwistJoint::CreateConstraint(
    btRigidBody& a, btRigidBody* b, const btTransform& frameA, const btTransform& frameB) const {
  std::unique_ptr<btConeTwistConstraint> cone;
  if (b) {
    cone = std::make_unique<btConeTwistConstraint>(a, *b, frameA, frameB);
  } else {
    cone = std::make_unique<btConeTwistConstraint>(a, frameA);
  }
  cone->setLimit(glm::radians(swing1_), glm::radians(swing2_), glm::radians(twist_));
  return cone;
}

}  // namespace engine
