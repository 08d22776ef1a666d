#pragma once
// Base of the collider components (box, sphere, capsule, mesh). A collider
// takes part in the physics world while it is enabled on an active object:
// it is solid, or a trigger that reports enter/stay/exit instead of
// blocking. Its pose follows the object's transform (synced before each
// physics step); under a Rigidbody it moves with the body.
//
// Dimensions are in the object's local space: the object's scale applies
// (spheres and capsule radii take the largest scale of their axes).

#include <cstdint>
#include <memory>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/component.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_types.h"

class btCollisionObject;
class btCollisionShape;

namespace engine {

class CharacterMotor;
class PhysicsWorld;
class Rigidbody;

class Collider : public Component {
 public:
  struct Settings {
    bool isTrigger = false;
    glm::vec3 center{0.0f};  // local units, object scale applies
    // A trigger pairs only with colliders on these layers (within the layer
    // matrix): the layers its listeners care about. Pairs with anything else
    // are never made, so they cost nothing and report nothing. Solid
    // colliders ignore it.
    LayerMask triggerMask = kAllLayers;
    bool operator==(const Settings&) const = default;
  };

  Collider();
  // Copies the settings; the copy joins the world on its own.
  Collider(const Collider& other);
  ~Collider() override;

  // No mutable access: the setters rebuild the collider in the world. The
  // dimensions of a shape are its subclass's.
  const Settings& settings() const { return settings_; }
  bool isTrigger() const { return settings_.isTrigger; }
  void SetTrigger(bool trigger);
  const glm::vec3& center() const { return settings_.center; }
  void SetCenter(const glm::vec3& center);
  LayerMask triggerMask() const { return settings_.triggerMask; }
  void SetTriggerMask(LayerMask mask);
  // The layers the broadphase pairs this collider with besides the matrix's:
  // the trigger mask for a trigger, every layer for a solid collider.
  LayerMask PairMask() const { return isTrigger() ? settings_.triggerMask : kAllLayers; }

  // The rigid body this collider moves with (on this object or a parent).
  Rigidbody* attachedRigidbody() const;
  // The character motor whose capsule this is (also while the motor is off).
  CharacterMotor* characterMotor() const { return motor_; }
  // True while the collider takes part in the world.
  bool IsInWorld() const { return mode_ != Mode::None; }

  // World-space box around the collider (zero size at its centre when the
  // collider is not in the world).
  Bounds bounds() const;
  // The point of the collider nearest to position; position itself when it
  // is inside (mesh colliders: the nearest point of their surface).
  glm::vec3 ClosestPoint(const glm::vec3& position) const;
  // A ray against this collider alone (triggers too, whatever the layer).
  bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;

  // World pose of the shape: the object's transform with the centre applied.
  glm::vec3 ShapePosition() const;
  glm::quat ShapeRotation() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  // The Bullet shape for the given object scale, in the collider's frame
  // (centre already applied by the caller).
  virtual std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) const = 0;
  // Nearest point to p (local space of the shape, scale applied).
  virtual glm::vec3 ClosestPointLocal(const glm::vec3& p, const glm::vec3& scale) const = 0;
  // Convex primitives join a rigid body's compound shape; others follow it.
  virtual bool IsConvex() const { return true; }
  // Capsules driven by a character motor or controller move as kinematic
  // bodies, pushed by their owner rather than synced from the transform.
  virtual bool MovesKinematically() const { return motor_ != nullptr; }
  // Subclasses call this when a dimension changed.
  void ShapeChanged();
  // Places the collider's own object at its transform's pose now (for
  // owners that move it between physics steps).
  void PlaceAtTransform();
  // Leaves the world and drops the shape (for subclasses whose shape refers
  // to data they own, before that data goes).
  void LeaveWorld();
  glm::vec3 ShapeScale() const;

 private:
  friend class PhysicsWorld;
  friend class Rigidbody;
  friend class CharacterMotor;
  friend class CapsuleCaster;

  enum class Mode : std::uint8_t {
    None,       // not in the world
    Static,     // its own object, moved only by its transform
    Follower,   // its own object, moving with a rigid body (triggers, meshes)
    Kinematic,  // its own kinematic body (character capsules)
    Child,      // a child shape of a rigid body's compound
  };

  Settings settings_;

  Mode mode_ = Mode::None;
  PhysicsWorld* world_ = nullptr;
  std::unique_ptr<btCollisionShape> shape_;
  std::unique_ptr<btCollisionObject> object_;  // Static, Follower, Kinematic
  Rigidbody* body_ = nullptr;                  // Child and Follower
  int childIndex_ = -1;
  int worldIndex_ = -1;  // slot in the world's list of own objects
  int ownerId_ = 0;      // colliders of one owner never pair with each other
  int syncedLayer_ = 0;
  std::uint64_t syncedVersion_ = 0;
  glm::vec3 syncedScale_{1.0f};
  CharacterMotor* motor_ = nullptr;
  bool drivenByOwner_ = false;  // the motor pushes the pose; no transform sync
};

}  // namespace engine
