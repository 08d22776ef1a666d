#pragma once
// Joints between two rigid bodies (or a body and the world): hinges and
// cone-twist limits, enough for ragdolls. A joint sits on the object of one
// body; its anchor and axes are in that object's local space. The pose of
// the two bodies when the joint first links them is the rest pose. The
// joint holds while both bodies are in the world and is dropped when either
// leaves; it links them again when both are back.

#include <memory>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"

class btRigidBody;
class btTransform;
class btTypedConstraint;

namespace engine {

class PhysicsWorld;
class Rigidbody;

class Joint : public Component {
 public:
  struct Settings {
    glm::vec3 anchor{0.0f};            // local units
    glm::vec3 axis{1.0f, 0.0f, 0.0f};  // local direction
    bool enableCollision = false;
    bool operator==(const Settings&) const = default;
  };

  Joint();
  // Copies the settings and the (unremapped) connected body; the copy links
  // on its own.
  Joint(const Joint& other);
  ~Joint() override;

  // No mutable access: the setters rebuild the link.
  const Settings& settings() const { return settings_; }
  // None: the joint holds this body to a fixed point in the world.
  Rigidbody* connectedBody() const { return connected_.Get(); }
  void SetConnectedBody(Rigidbody* body);
  const glm::vec3& anchor() const { return settings_.anchor; }
  void SetAnchor(const glm::vec3& localAnchor);
  // Hinge axis / twist axis, local to this object.
  const glm::vec3& axis() const { return settings_.axis; }
  void SetAxis(const glm::vec3& localAxis);
  // Whether the two linked bodies still collide with each other.
  bool enableCollision() const { return settings_.enableCollision; }
  void SetEnableCollision(bool enable);

  // True while the joint links its bodies in the world.
  bool IsLinked() const { return constraint_ != nullptr; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  // frameA/frameB: the joint frame in each body's space; x is the axis.
  virtual std::unique_ptr<btTypedConstraint> CreateConstraint(btRigidBody& a, btRigidBody* b,
                                                              const btTransform& frameA,
                                                              const btTransform& frameB) const = 0;
  // A limit changed: rebuild the link if it exists.
  void LimitsChanged();

 private:
  friend class PhysicsWorld;

  Settings settings_;
  Ref<Rigidbody> connected_;

  PhysicsWorld* world_ = nullptr;
  std::unique_ptr<btTypedConstraint> constraint_;
  Rigidbody* linkedA_ = nullptr;  // the bodies the constraint refers to
  Rigidbody* linkedB_ = nullptr;
  bool registered_ = false;
};

// Rotation about the axis only, optionally limited (degrees, from the rest pose).
class HingeJoint : public Joint {
 public:
  bool useLimits() const { return useLimits_; }
  float minAngle() const { return minAngle_; }
  float maxAngle() const { return maxAngle_; }
  void SetLimits(bool use, float minDegrees, float maxDegrees);

 protected:
  std::unique_ptr<btTypedConstraint> CreateConstraint(btRigidBody& a, btRigidBody* b,
                                                      const btTransform& frameA,
                                                      const btTransform& frameB) const override;

 private:
  bool useLimits_ = false;
  float minAngle_ = -45.0f;
  float maxAngle_ = 45.0f;
};

// A ball joint whose swing away from the axis is held inside a cone and
// whose twist about it is limited (degrees). swingAxis picks the second axis
// of the cone (local, made perpendicular to the main axis).
class ConeTwistJoint : public Joint {
 public:
  float swingSpan1() const { return swing1_; }
  float swingSpan2() const { return swing2_; }
  float twistSpan() const { return twist_; }
  void SetLimits(float swingSpan1Degrees, float swingSpan2Degrees, float twistSpanDegrees);
  const glm::vec3& swingAxis() const { return swingAxis_; }
  void SetSwingAxis(const glm::vec3& localAxis);

 protected:
  std::unique_ptr<btTypedConstraint> CreateConstraint(btRigidBody& a, btRigidBody* b,
                                                      const btTransform& frameA,
                                                      const btTransform& frameB) const override;

 private:
  float swing1_ = 30.0f;
  float swing2_ = 30.0f;
  float twist_ = 20.0f;
  glm::vec3 swingAxis_{0.0f, 1.0f, 0.0f};
};

}  // namespace engine
