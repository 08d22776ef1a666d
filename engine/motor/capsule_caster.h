#pragma once
// Sweeps, rays and overlap tests of an upright capsule against the physics
// world, for the character motor and the simple capsule controller. Only
// solid colliders on layers that collide with the capsule's layer count,
// never the capsule itself nor colliders of the same owner, and an optional
// filter can let the capsule pass through any collider.
//
// Between BeginStep and EndStep (one physics step of one character) the
// caster walks the broadphase once for the region the step's casts reach and
// answers each cast from that list of candidates, in the broadphase's own
// order and with its own per-object tests, so that every answer is the one a
// full query would give. A cast outside the region, or any change to the
// world (PhysicsWorld::changeStamp), gathers the candidates again.
//
// Sweeps skip the capsules, spheres and boxes they certainly keep clear of
// (capsule_sweep.h) and overlap tests the colliders the capsule keeps clear
// of: those tests could only answer "no". Everything else goes to Bullet's
// own per-object tests, a sweep's nearest first, so that once a hit is found
// what keeps clear until past it is skipped too; ties keep the broadphase's
// order, so the nearest hit is the one Bullet's walk would keep.

#include <memory>
#include <vector>

#include <cstdint>

#include <LinearMath/btVector3.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/motor/capsule_sweep.h"
#include "engine/physics/layers.h"

class btCapsuleShape;
class btConvexShape;
class btSphereShape;
class btCollisionObject;

namespace engine {

class Collider;
class PhysicsWorld;

struct CastHit {
  Collider* collider = nullptr;
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
  float distance = 0.0f;  // along the cast to the first contact
};

struct CapsulePenetration {
  Collider* collider = nullptr;
  glm::vec3 direction{0.0f};  // the way out, unit length
  float depth = 0.0f;
};

class CastFilter {
 public:
  virtual ~CastFilter() = default;
  virtual bool CanCollideWith(Collider& collider) = 0;
};

class CapsuleCaster {
 public:
  explicit CapsuleCaster(PhysicsWorld& world);
  ~CapsuleCaster();
  CapsuleCaster(const CapsuleCaster&) = delete;
  CapsuleCaster& operator=(const CapsuleCaster&) = delete;

  // Radius, full height and centre in the character's frame.
  void SetDimensions(float radius, float height, const glm::vec3& center);
  float radius() const { return radius_; }
  float height() const { return height_; }
  const glm::vec3& center() const { return center_; }
  // The capsule collider that stands for this character in the world.
  void SetSelf(const Collider* self) {
    self_ = self;
    regionValid_ = false;
  }
  void SetLayerMask(LayerMask mask) {
    if (mask != mask_) regionValid_ = false;
    mask_ = mask;
  }
  void SetFilter(CastFilter* filter) { filter_ = filter; }

  // The casts from BeginStep to EndStep share one gathering of candidates.
  void BeginStep();
  void EndStep();

  // The nearest hit of the capsule placed at (position, rotation) moving
  // distance along the unit direction.
  bool Sweep(const glm::vec3& position, const glm::quat& rotation, const glm::vec3& direction,
             float distance, CastHit& hit) const;
  // The capsule moving along its own axis (down or up). Only its leading cap
  // can meet anything first, so the cap's sphere is swept: the same answer
  // as Sweep for a fraction of the cost.
  bool SweepAlongAxis(const glm::vec3& position, const glm::quat& rotation, bool down,
                      float distance, CastHit& hit) const;
  bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float distance,
               CastHit& hit) const;
  // Colliders the capsule overlaps, one entry each with its deepest push.
  void Penetrations(const glm::vec3& position, const glm::quat& rotation,
                    std::vector<CapsulePenetration>& out) const;

  // Lowest and highest points of the capsule's axis segment (the centres of
  // its caps) at a pose.
  glm::vec3 BottomSphereCenter(const glm::vec3& position, const glm::quat& rotation) const;
  glm::vec3 TopSphereCenter(const glm::vec3& position, const glm::quat& rotation) const;

  // Used by the cast callbacks.
  bool Accepts(const btCollisionObject* object) const;
  bool AcceptsCollider(Collider& collider) const;

 private:
  PhysicsWorld* world_;
  float radius_ = 0.5f;
  float height_ = 2.0f;
  glm::vec3 center_{0.0f, 1.0f, 0.0f};
  const Collider* self_ = nullptr;
  LayerMask mask_ = kAllLayers;
  CastFilter* filter_ = nullptr;
  bool Cast(const btConvexShape& shape, const glm::vec3& from, const glm::quat& rotation,
            const glm::vec3& direction, float distance, CastHit& hit) const;
  // The objects the caster accepts whose broadphase boxes touch [min, max],
  // in broadphase order; nullptr outside a step (the caller asks the world).
  // A gathered object; a capsule or sphere also as a segment with a radius,
  // worked out once for all the casts of the step.
  struct Candidate {
    const btCollisionObject* object;
    RoundedSegment segment;
    bool rounded;
  };
  const std::vector<Candidate>* CandidatesFor(const btVector3& min, const btVector3& max) const;

  bool inStep_ = false;
  mutable bool regionValid_ = false;
  mutable std::uint64_t regionStamp_ = 0;
  mutable btVector3 regionMin_{0, 0, 0};
  mutable btVector3 regionMax_{0, 0, 0};
  mutable std::vector<Candidate> candidates_;
  // A sweep's objects for Bullet: how far along it each stays clear, and its
  // place in the broadphase's order.
  struct QueuedObject {
    const btCollisionObject* object;
    float clear;
    int order;
  };
  mutable std::vector<QueuedObject> queue_;

  std::unique_ptr<btCapsuleShape> shape_;
  std::unique_ptr<btSphereShape> cap_;
  std::unique_ptr<btCollisionObject> query_;
};

}  // namespace engine
