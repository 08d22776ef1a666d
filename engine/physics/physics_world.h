#pragma once
// The physics world: one per runtime, shared by the active scene and the
// scene of objects kept across loads, so queries see the colliders of both.
// It is created on first use (the first collider) and steps in the runtime's
// FixedStep hook, after every component's FixedUpdate:
//
//   1. moved transforms are pushed into the world (SyncTransforms)
//   2. extensions step in the order they were created (kinematic movers,
//      then character motors; see engine/motor/motor_system.h)
//   3. the simulation advances dynamic bodies by the fixed step
//   4. dynamic bodies write their pose back to their transforms
//   5. trigger and collision events are delivered (see contact_events.h)
//
// Queries see the world as of the last step or SyncTransforms call, plus
// every collider added, enabled or resized since (those apply at once).
//
// Pairs that can touch: solid colliders touch when at least one side is a
// dynamic rigid body; triggers report when at least one side moves (a rigid
// body, dynamic or kinematic, or a character capsule). Both must be on
// layers that collide in the layer matrix; colliders of one rigid body or
// one character never pair with each other.

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/runtime.h"
#include "engine/physics/contact_events.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_types.h"

class btBroadphaseInterface;
class btCollisionConfiguration;
class btCollisionDispatcher;
class btCollisionObject;
class btCollisionShape;
class btConstraintSolver;
class btConvexShape;
class btDiscreteDynamicsWorld;
struct btOverlapFilterCallback;

namespace engine {

class Collider;
class Joint;
class PhysicsWorld;
class Rigidbody;

// Systems that step inside the physics step (movers, character motors).
class PhysicsExtension {
 public:
  virtual ~PhysicsExtension() = default;
  virtual void OnPhysicsStep(float dt) = 0;
};

class PhysicsWorld : public RuntimeService {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();
  // Longest distance a query looks; longer (and infinite) ones are cut here.
  static constexpr float kMaxQueryDistance = 100000.0f;

  explicit PhysicsWorld(Runtime& runtime);
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;
  ~PhysicsWorld() override;

  static PhysicsWorld& Of(Runtime& runtime) { return runtime.Service<PhysicsWorld>(); }

  Runtime& runtime() const { return *runtime_; }
  PhysicsLayers& layers() { return layers_; }
  const PhysicsLayers& layers() const { return layers_; }
  glm::vec3 gravity() const { return gravity_; }
  void SetGravity(const glm::vec3& gravity);
  // What QueryTriggerInteraction::UseGlobal means; true by default.
  bool queriesHitTriggers() const { return queriesHitTriggers_; }
  void SetQueriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }

  // --- Queries. Directions need not be unit length; a zero or non-finite
  // direction, a negative distance or a non-finite origin finds nothing.
  bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
               float maxDistance = kInfinity, LayerMask mask = kAllLayers,
               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) const;
  bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
               LayerMask mask = kAllLayers,
               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) const {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, mask, triggers);
  }
  // Every hit along the ray, nearest first.
  std::vector<RaycastHit> RaycastAll(
      const glm::vec3& origin, const glm::vec3& direction, float maxDistance = kInfinity,
      LayerMask mask = kAllLayers,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) const;
  // Shape casts: the nearest collider the moving shape would touch. A cast
  // that starts touching a collider and moves into it reports distance 0.
  bool SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                  RaycastHit& hit, float maxDistance = kInfinity, LayerMask mask = kAllLayers,
                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) const;
  bool BoxCast(const glm::vec3& center, const glm::vec3& halfExtents, const glm::vec3& direction,
               RaycastHit& hit, const glm::quat& orientation = glm::quat(1, 0, 0, 0),
               float maxDistance = kInfinity, LayerMask mask = kAllLayers,
               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) const;
  // point1 and point2 are the centres of the two caps.
  bool CapsuleCast(const glm::vec3& point1, const glm::vec3& point2, float radius,
                   const glm::vec3& direction, RaycastHit& hit, float maxDistance = kInfinity,
                   LayerMask mask = kAllLayers,
                   QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) const;
  // Colliders touching or inside the shape, each once.
  std::vector<Collider*> OverlapSphere(
      const glm::vec3& center, float radius, LayerMask mask = kAllLayers,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) const;
  std::vector<Collider*> OverlapBox(
      const glm::vec3& center, const glm::vec3& halfExtents,
      const glm::quat& orientation = glm::quat(1, 0, 0, 0), LayerMask mask = kAllLayers,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) const;
  std::vector<Collider*> OverlapCapsule(
      const glm::vec3& point1, const glm::vec3& point2, float radius, LayerMask mask = kAllLayers,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) const;

  // Screen-point picking. The camera system installs the function that turns
  // a screen point (pixels) into a ray from the main camera; without one, or
  // without a main camera, nothing is picked.
  using ScreenRayProvider = std::function<bool(const glm::vec2& screenPoint, Ray& ray)>;
  void SetScreenRayProvider(ScreenRayProvider provider) { screenRay_ = std::move(provider); }
  bool PickFromScreen(const glm::vec2& screenPoint, RaycastHit& hit, float maxDistance = kInfinity,
                      LayerMask mask = kAllLayers) const;

  // --- Stepping. The FixedStep hook calls Step with the fixed step.
  void Step(float dt);
  void SyncTransforms();
  std::uint64_t stepCount() const { return stepCount_; }
  bool IsStepping() const { return stepping_; }

  // Per-world systems stepped inside Step, created on first use with
  // PhysicsWorld&, destroyed before the world.
  template <typename T>
  T& Extension() {
    auto it = extensionIndex_.find(std::type_index(typeid(T)));
    if (it != extensionIndex_.end()) return static_cast<T&>(*extensions_[it->second]);
    extensions_.push_back(std::make_unique<T>(*this));
    extensionIndex_.emplace(std::type_index(typeid(T)), extensions_.size() - 1);
    return static_cast<T&>(*extensions_.back());
  }
  template <typename T>
  T* FindExtension() const {
    auto it = extensionIndex_.find(std::type_index(typeid(T)));
    return it == extensionIndex_.end() ? nullptr : static_cast<T*>(extensions_[it->second].get());
  }

  ContactEvents& contacts() { return contacts_; }

  // --- Bullet access for the motor and benchmarks.
  btDiscreteDynamicsWorld* bulletWorld() const { return dynamics_.get(); }
  // Changes whenever an object joins, leaves or moves in the Bullet world (or
  // the filters change), so that a cache of broadphase answers can tell it is
  // still good.
  std::uint64_t changeStamp() const { return changeStamp_; }
  void NoteChange() { ++changeStamp_; }
  // The collider behind a Bullet object (child index for compound shapes).
  static Collider* ColliderOf(const btCollisionObject* object, int childIndex);
  // Whether a Bullet object is a trigger (reports, never blocks).
  static bool IsTriggerObject(const btCollisionObject* object);

  // --- Called by colliders, bodies and joints; not for game code.
  void AddCollider(Collider& c);
  void RemoveCollider(Collider& c);
  void RebuildCollider(Collider& c);
  void AddBody(Rigidbody& body);
  void RemoveBody(Rigidbody& body);
  void RefreshBody(Rigidbody& body);
  // Puts a body's Bullet object in the Bullet world, unless it has nothing
  // to collide with; takes it out.
  void JoinBullet(Rigidbody& body);
  void LeaveBullet(Rigidbody& body);
  void AddJoint(Joint& joint);
  void RemoveJoint(Joint& joint);
  void RelinkJoint(Joint& joint);
  // Moves an own-object collider (kinematic capsule) to a pose now.
  void PlaceCollider(Collider& c, const glm::vec3& shapePosition, const glm::quat& shapeRotation,
                     bool teleport);
  // Moves a kinematic body to a pose now (its velocity follows the motion).
  void PlaceBody(Rigidbody& body, const glm::vec3& position, const glm::quat& rotation);

 private:
  void AddOwnObject(Collider& c);
  void RemoveOwnObject(Collider& c);
  void AttachToBody(Collider& c, Rigidbody& body);
  void DetachFromBody(Collider& c);
  void InsertBody(Rigidbody& body);
  void ExtractBody(Rigidbody& body);
  Rigidbody* BodyFor(const Collider& c) const;
  int OwnerFor(const Collider& c) const;
  void RefreshOwnersBelow(Collider& capsule);
  void SyncCollider(Collider& c);
  void SyncBody(Rigidbody& body);
  void WriteBackBodies();
  void ScanContacts();
  void LinkJoints();
  void UnlinkJointsOf(Rigidbody& body);
  void RefreshFilters();
  bool TriggersFor(QueryTriggerInteraction q) const;
  bool ShapeCast(const btConvexShape& shape, const glm::vec3& origin, const glm::quat& rotation,
                 const glm::vec3& direction, float maxDistance, LayerMask mask, bool triggers,
                 RaycastHit& hit) const;
  std::vector<Collider*> Overlap(btCollisionShape& shape, const glm::vec3& center,
                                 const glm::quat& rotation, LayerMask mask, bool triggers) const;

  Runtime* runtime_;
  Runtime::HookId hook_ = 0;
  PhysicsLayers layers_;
  std::uint64_t syncedMatrix_ = 0;
  glm::vec3 gravity_{0.0f, -9.81f, 0.0f};
  bool queriesHitTriggers_ = true;
  bool stepping_ = false;
  std::uint64_t stepCount_ = 0;
  std::uint64_t changeStamp_ = 0;
  ScreenRayProvider screenRay_;

  std::unique_ptr<btCollisionConfiguration> configuration_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btBroadphaseInterface> broadphase_;
  std::unique_ptr<btConstraintSolver> solver_;
  std::unique_ptr<btOverlapFilterCallback> filter_;
  std::unique_ptr<btDiscreteDynamicsWorld> dynamics_;

  std::vector<Collider*> ownObjects_;  // colliders with their own Bullet object
  std::vector<Rigidbody*> bodies_;
  std::vector<Joint*> joints_;
  std::vector<Rigidbody*> writeOrder_;
  bool jointsDirty_ = false;
  ContactEvents contacts_;

  std::vector<std::unique_ptr<PhysicsExtension>> extensions_;
  std::unordered_map<std::type_index, std::size_t> extensionIndex_;
};

}  // namespace engine
