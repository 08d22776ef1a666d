#pragma once
// A rigid body: the colliders on its object and on children without a body
// of their own form its shape. Dynamic bodies are moved by the simulation
// (gravity, forces, contacts) and write their pose back to the transform
// after each physics step; kinematic bodies follow their transform (moved
// by code or a tween) and push dynamic bodies out of the way. Moving a
// dynamic body's transform teleports it.

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/component.h"

class btCompoundShape;
class btEmptyShape;
class btRigidBody;

namespace engine {

class Collider;
class Joint;
class KinematicMover;
class PhysicsWorld;

enum class ForceMode {
  Force,           // newtons, over the physics step
  Impulse,         // an instant change of momentum
  VelocityChange,  // an instant change of velocity, whatever the mass
};

// Bits of Rigidbody::constraints().
enum RigidbodyConstraints : std::uint32_t {
  kFreezeNone = 0,
  kFreezePositionX = 1u << 1,
  kFreezePositionY = 1u << 2,
  kFreezePositionZ = 1u << 3,
  kFreezeRotationX = 1u << 4,
  kFreezeRotationY = 1u << 5,
  kFreezeRotationZ = 1u << 6,
  kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
  kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
  kFreezeAll = kFreezePosition | kFreezeRotation,
};

class Rigidbody : public Component {
 public:
  struct Settings {
    float mass = 1.0f;  // kg, > 0
    bool isKinematic = false;
    bool useGravity = true;
    float drag = 0.0f;                        // linear damping, 1/s (0 = none)
    float angularDrag = 0.05f;                // angular damping, 1/s
    std::uint32_t constraints = kFreezeNone;  // RigidbodyConstraints bits
    bool operator==(const Settings&) const = default;
  };

  Rigidbody();
  // Copies the settings; the copy starts at rest and joins the world on its
  // own.
  Rigidbody(const Rigidbody& other);
  ~Rigidbody() override;

  // No mutable access: the setters pass each change on to the simulation.
  const Settings& settings() const { return settings_; }
  float mass() const { return settings_.mass; }
  void SetMass(float mass);  // values <= 0 are refused
  bool isKinematic() const { return settings_.isKinematic; }
  void SetKinematic(bool kinematic);
  bool useGravity() const { return settings_.useGravity; }
  void SetUseGravity(bool use);
  // Linear and angular damping per second (0 = none).
  float drag() const { return settings_.drag; }
  void SetDrag(float drag);
  float angularDrag() const { return settings_.angularDrag; }
  void SetAngularDrag(float drag);
  std::uint32_t constraints() const { return settings_.constraints; }
  void SetConstraints(std::uint32_t constraints);

  glm::vec3 velocity() const;
  void SetVelocity(const glm::vec3& v);
  // Radians per second around each world axis.
  glm::vec3 angularVelocity() const;
  void SetAngularVelocity(const glm::vec3& w);
  glm::vec3 GetPointVelocity(const glm::vec3& worldPoint) const;

  // The body's pose in the simulation.
  glm::vec3 position() const;
  glm::quat rotation() const;

  // Forces act during the next physics step; impulses and velocity changes
  // at once. Ignored on kinematic bodies.
  void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(const glm::vec3& force, const glm::vec3& worldPoint,
                          ForceMode mode = ForceMode::Force);
  void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);

  bool IsSleeping() const;
  void Sleep();
  void WakeUp();

  bool IsInWorld() const { return inWorld_; }
  // The mover that drives this body, if any.
  KinematicMover* mover() const { return mover_; }
  const std::vector<Collider*>& colliders() const { return children_; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsWorld;
  friend class KinematicMover;
  friend class Collider;

  void ApplySettings();
  void RebuildShape();
  // Pose of the object's transform, scale left out.
  void TransformPose(glm::vec3& position, glm::quat& rotation) const;

  Settings settings_;

  PhysicsWorld* world_ = nullptr;
  std::unique_ptr<btEmptyShape> empty_;
  std::unique_ptr<btCompoundShape> compound_;
  std::unique_ptr<btRigidBody> body_;
  std::vector<Collider*> children_;   // colliders that are child shapes
  std::vector<Collider*> followers_;  // triggers and meshes moving with it
  bool inWorld_ = false;
  bool inBullet_ = false;  // its Bullet object is in the Bullet world
  int worldIndex_ = -1;
  int depth_ = 0;  // hierarchy depth, so parents are written back first
  std::uint64_t syncedVersion_ = 0;
  int syncedLayer_ = 0;
  KinematicMover* mover_ = nullptr;
};

}  // namespace engine
