// Ray casts, shape casts and overlaps of the physics world.

#include <algorithm>

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include "engine/core/game_object.h"
#include "engine/math/math.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_ids.h"
#include "engine/physics/physics_world.h"

namespace engine {

using bullet::ToBt;
using bullet::ToGlm;

namespace {

// Replaces the callback's usual group and mask test: the proxy passes if its group shares a bit
// with the query mask. Objects without contact response count as triggers and pass only when
// triggers are wanted.
bool Accepts(const btBroadphaseProxy* proxy, LayerMask mask, bool triggers) {
  if (!(static_cast<LayerMask>(proxy->m_collisionFilterGroup) & mask)) return false;
  return triggers ||
         static_cast<const btCollisionObject*>(proxy->m_clientObject)->hasContactResponse();
}

// Child shapes of a rigid body keep the layer of their own object.
bool ChildAccepted(const btCollisionObject* object, int child, LayerMask mask) {
  // Any other object was already judged by its own group in Accepts. A body holds several
  // colliders whose layers may differ, so the child that was hit is checked by itself.
  if (object->getUserIndex() != physics_ids::kBodyObject) return true;
  Collider* c = PhysicsWorld::ColliderOf(object, child);
  return c && (LayerBit(c->gameObject().layer()) & mask);
}

// Bullet uses the same field for the child number of a compound shape and the triangle number of a
// mesh; a plain convex shape gives no info and yields -1. FillHit tells the two meanings apart.
int ShapeIndex(const btCollisionWorld::LocalShapeInfo* info) {
  return info ? info->m_triangleIndex : -1;
}

// Normalises a query direction; false for zero or non-finite input.
bool QueryDirection(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                    glm::vec3& unit, float& distance) {
  // The negated comparison also refuses a NaN distance, which a plain maxDistance < 0 would let
  // through. An infinite distance passes.
  if (!bullet::Finite(origin) || !bullet::Finite(direction) || !(maxDistance >= 0.0f)) return false;
  float length = glm::length(direction);
  if (!(length > 1e-6f)) return false;
  unit = direction / length;
  // Caps long or infinite distances so the end point of the query can be computed. Callers must
  // multiply hit fractions by this distance, not by the maxDistance they were given.
  distance = std::min(maxDistance, PhysicsWorld::kMaxQueryDistance);
  return true;
}

// Keeps the nearest accepted hit. Lowering m_closestHitFraction makes Bullet skip whatever lies
// farther along the ray.
struct ClosestRay : btCollisionWorld::RayResultCallback {
  ClosestRay(const btVector3& from, const btVector3& to, LayerMask mask, bool triggers)
      : from(from), to(to), mask(mask), triggers(triggers) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return Accepts(proxy, mask, triggers);
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    int index = ShapeIndex(r.m_localShapeInfo);
    // Returning the old fraction leaves the ray at its current length, so a child on an unwanted
    // layer does not hide what is behind it.
    if (!ChildAccepted(r.m_collisionObject, index, mask)) return m_closestHitFraction;
    m_closestHitFraction = r.m_hitFraction;
    // The base class's hasHit() tests this pointer, and Raycast relies on it.
    m_collisionObject = r.m_collisionObject;
    // A local normal needs only the object's rotation; its position must not be added to a
    // direction.
    normal = normalInWorldSpace
                 ? r.m_hitNormalLocal
                 : m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    shapeIndex = index;
    return r.m_hitFraction;
  }
  btVector3 from, to;
  LayerMask mask;
  bool triggers;
  btVector3 normal;
  int shapeIndex = -1;
};

// Collects all accepted hits instead of the nearest. One collider can appear more than once, for
// example when the ray crosses several triangles of a mesh.
struct AllRays : btCollisionWorld::RayResultCallback {
  struct Found {
    const btCollisionObject* object;
    int index;
    float fraction;
    btVector3 normal;
  };
  AllRays(LayerMask mask, bool triggers) : mask(mask), triggers(triggers) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return Accepts(proxy, mask, triggers);
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    int index = ShapeIndex(r.m_localShapeInfo);
    if (!ChildAccepted(r.m_collisionObject, index, mask)) return m_closestHitFraction;
    m_collisionObject = r.m_collisionObject;
    btVector3 n = normalInWorldSpace
                      ? r.m_hitNormalLocal
                      : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    found.push_back({r.m_collisionObject, index, r.m_hitFraction, n});
    // The fraction is deliberately not lowered: shortening the ray here would drop hits that are
    // farther away but not yet reported.
    return m_closestHitFraction;
  }
  LayerMask mask;
  bool triggers;
  std::vector<Found> found;
};

// The shape-cast counterpart of ClosestRay. It stores the object itself, and a null object after
// the sweep means nothing was hit.
struct ClosestCast : btCollisionWorld::ConvexResultCallback {
  ClosestCast(LayerMask mask, bool triggers) : mask(mask), triggers(triggers) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return Accepts(proxy, mask, triggers);
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r,
                           bool normalInWorldSpace) override {
    int index = ShapeIndex(r.m_localShapeInfo);
    // As with rays, a rejected child must not shorten the sweep.
    if (!ChildAccepted(r.m_hitCollisionObject, index, mask)) return m_closestHitFraction;
    m_closestHitFraction = r.m_hitFraction;
    object = r.m_hitCollisionObject;
    normal = normalInWorldSpace ? r.m_hitNormalLocal
                                : object->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    point = r.m_hitPointLocal;  // world space for convex casts
    shapeIndex = index;
    return r.m_hitFraction;
  }
  LayerMask mask;
  bool triggers;
  const btCollisionObject* object = nullptr;
  btVector3 normal;
  btVector3 point;
  int shapeIndex = -1;
};

// Gathers the colliders that touch a temporary query object. Bullet reports contact points, not
// objects, so one collider may be reported many times.
struct OverlapCollect : btCollisionWorld::ContactResultCallback {
  OverlapCollect(const btCollisionObject* self, LayerMask mask, bool triggers)
      : self(self), mask(mask), triggers(triggers) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return Accepts(proxy, mask, triggers);
  }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int i0,
                           const btCollisionObjectWrapper* w1, int, int i1) override {
    // Bullet also reports points that are close but still apart, with a positive distance. Exact
    // touching, at distance 0, counts as overlap.
    if (cp.getDistance() > 0.0f) return 0;
    // The query object can be on either side of the pair, so the other object and its child index
    // have to be taken from the matching side.
    bool selfFirst = w0->getCollisionObject() == self;
    const btCollisionObject* other =
        selfFirst ? w1->getCollisionObject() : w0->getCollisionObject();
    int index = selfFirst ? i1 : i0;
    if (!ChildAccepted(other, index, mask)) return 0;
    Collider* c = PhysicsWorld::ColliderOf(other, index);
    // The linear search keeps each collider once, in the order first found.
    if (c && std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
    return 0;
  }
  const btCollisionObject* self;
  LayerMask mask;
  bool triggers;
  std::vector<Collider*> found;
};

// Turns a raw Bullet hit into a RaycastHit. The collider may come out null, which is why callers
// test it before reporting a hit.
void FillHit(const btCollisionObject* object, int index, const btVector3& point,
             const btVector3& normal, float distance, RaycastHit& hit) {
  hit.collider = PhysicsWorld::ColliderOf(object, index);
  hit.point = ToGlm(point);
  // A zero normal is passed on as it is, since normalising it would divide by zero.
  hit.normal = ToGlm(normal.length2() > 0 ? normal.normalized() : normal);
  hit.distance = distance;
  // On a collider's own object the index can be a triangle; on a body it is a child number. Index
  // 12 on a mesh collider stays 12, while child 2 of a body gives -1.
  hit.triangleIndex = object->getUserIndex() == physics_ids::kOwnObject ? index : -1;
  // A shape that is not concave has no triangles to number, so an index reported for it is
  // dropped.
  if (hit.collider && object->getCollisionShape() && !object->getCollisionShape()->isConcave()) {
    hit.triangleIndex = -1;
  }
}

// Capsule from the centres of its two caps: centre, rotation of its y axis
// onto the segment, and the segment length.
void CapsulePose(const glm::vec3& p1, const glm::vec3& p2, glm::vec3& center, glm::quat& rotation,
                 float& length) {
  // For caps at (0,0,0) and (4,0,0) the centre is (2,0,0), the length 4, and the rotation turns y
  // onto x.
  center = (p1 + p2) * 0.5f;
  glm::vec3 axis = p2 - p1;
  length = glm::length(axis);
  // Caps that coincide give no direction to turn to. The capsule is then a sphere in effect, so
  // the identity serves.
  rotation = length > 1e-6f ? FromToRotation(Vec3Up, axis) : QuatIdentity;
}

}  // namespace

// An explicit choice by the caller wins; any other value falls back to the world's own setting.
bool PhysicsWorld::TriggersFor(QueryTriggerInteraction q) const {
  switch (q) {
    case QueryTriggerInteraction::Ignore:
      return false;
    case QueryTriggerInteraction::Collide:
      return true;
    default:
      return queriesHitTriggers_;
  }
}

// A refused query returns before hit is written, so the caller's old contents stay in it.
bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                           float maxDistance, LayerMask mask,
                           QueryTriggerInteraction triggers) const {
  glm::vec3 dir;
  float distance;
  if (!QueryDirection(origin, direction, maxDistance, dir, distance)) return false;
  btVector3 from = ToBt(origin);
  btVector3 to = ToBt(origin + dir * distance);
  ClosestRay cb(from, to, mask, TriggersFor(triggers));
  dynamics_->rayTest(from, to, cb);
  if (!cb.hasHit()) return false;
  btVector3 point;
  // The callback records only a fraction, so the point is worked out here. With a distance of 50,
  // a fraction of 0.2 puts the hit 10 units from the origin.
  point.setInterpolate3(from, to, cb.m_closestHitFraction);
  FillHit(cb.m_collisionObject, cb.shapeIndex, point, cb.normal, cb.m_closestHitFraction * distance,
          hit);
  // An object with no collider behind it counts as a miss, although hit has been filled in by now.
  return hit.collider != nullptr;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const glm::vec3& origin,
                                                 const glm::vec3& direction, float maxDistance,
                                                 LayerMask mask,
                                                 QueryTriggerInteraction triggers) const {
  std::vector<RaycastHit> hits;
  glm::vec3 dir;
  float distance;
  if (!QueryDirection(origin, direction, maxDistance, dir, distance)) return hits;
  btVector3 from = ToBt(origin);
  btVector3 to = ToBt(origin + dir * distance);
  AllRays cb(mask, TriggersFor(triggers));
  dynamics_->rayTest(from, to, cb);
  // Bullet reports hits in the order it visits objects, not by distance. Hits at equal fractions
  // come out in no fixed order.
  std::sort(cb.found.begin(), cb.found.end(), [](const AllRays::Found& a, const AllRays::Found& b) {
    return a.fraction < b.fraction;
  });
  for (const AllRays::Found& f : cb.found) {
    btVector3 point;
    point.setInterpolate3(from, to, f.fraction);
    RaycastHit hit;
    FillHit(f.object, f.index, point, f.normal, f.fraction * distance, hit);
    if (hit.collider) hits.push_back(hit);
  }
  return hits;
}

// Shared by the sphere, box and capsule casts, which check their own sizes first; origin,
// direction and distance are checked here.
bool PhysicsWorld::ShapeCast(const btConvexShape& shape, const glm::vec3& origin,
                             const glm::quat& rotation, const glm::vec3& direction,
                             float maxDistance, LayerMask mask, bool triggers,
                             RaycastHit& hit) const {
  glm::vec3 dir;
  float distance;
  if (!QueryDirection(origin, direction, maxDistance, dir, distance)) return false;
  ClosestCast cb(mask, triggers);
  // Both ends use the same rotation, so the shape slides without turning. The reported distance is
  // how far its centre travels before contact, not the distance from the origin to the contact
  // point.
  dynamics_->convexSweepTest(&shape, ToBt(origin, rotation),
                             ToBt(origin + dir * distance, rotation), cb);
  if (!cb.object) return false;
  FillHit(cb.object, cb.shapeIndex, cb.point, cb.normal, cb.m_closestHitFraction * distance, hit);
  return hit.collider != nullptr;
}

bool PhysicsWorld::SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                              RaycastHit& hit, float maxDistance, LayerMask mask,
                              QueryTriggerInteraction triggers) const {
  // Written as a negation so that NaN fails along with zero and negative radii; infinity needs the
  // second test.
  if (!(radius > 0.0f) || !std::isfinite(radius)) return false;
  btSphereShape shape(radius);
  return ShapeCast(shape, origin, glm::quat(1, 0, 0, 0), direction, maxDistance, mask,
                   TriggersFor(triggers), hit);
}

bool PhysicsWorld::BoxCast(const glm::vec3& center, const glm::vec3& halfExtents,
                           const glm::vec3& direction, RaycastHit& hit,
                           const glm::quat& orientation, float maxDistance, LayerMask mask,
                           QueryTriggerInteraction triggers) const {
  // One zero or negative half extent is enough to refuse the box, so flat boxes are not accepted.
  if (!bullet::Finite(halfExtents) || glm::any(glm::lessThanEqual(halfExtents, glm::vec3(0.0f)))) {
    return false;
  }
  btBoxShape shape(ToBt(halfExtents));
  // The orientation may come in at any non-zero length; it is brought to unit length before it
  // becomes a transform.
  return ShapeCast(shape, center, glm::normalize(orientation), direction, maxDistance, mask,
                   TriggersFor(triggers), hit);
}

bool PhysicsWorld::CapsuleCast(const glm::vec3& point1, const glm::vec3& point2, float radius,
                               const glm::vec3& direction, RaycastHit& hit, float maxDistance,
                               LayerMask mask, QueryTriggerInteraction triggers) const {
  // The points are checked here because CapsulePose computes with them before ShapeCast gets to
  // look at its origin.
  if (!(radius > 0.0f) || !std::isfinite(radius) || !bullet::Finite(point1) ||
      !bullet::Finite(point2)) {
    return false;
  }
  glm::vec3 center;
  glm::quat rotation;
  float length;
  CapsulePose(point1, point2, center, rotation, length);
  // Bullet's capsule height is the distance between the cap centres. Radius 1 and length 4 make a
  // capsule 6 units long overall.
  btCapsuleShape shape(radius, length);
  return ShapeCast(shape, center, rotation, direction, maxDistance, mask, TriggersFor(triggers),
                   hit);
}

std::vector<Collider*> PhysicsWorld::Overlap(btCollisionShape& shape, const glm::vec3& center,
                                             const glm::quat& rotation, LayerMask mask,
                                             bool triggers) const {
  // The query object lives on the stack and is not added to the world; contactTest needs just its
  // shape and transform. Its address lets the callback tell it from the objects it touches.
  btCollisionObject query;
  query.setCollisionShape(&shape);
  query.setWorldTransform(ToBt(center, rotation));
  OverlapCollect cb(&query, mask, triggers);
  dynamics_->contactTest(&query, cb);
  // found is a member of cb, so a plain return would copy the vector; the move avoids that.
  return std::move(cb.found);
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius,
                                                   LayerMask mask,
                                                   QueryTriggerInteraction triggers) const {
  // Overlaps have no direction and do not pass through QueryDirection, so the centre has to be
  // checked here. Bad input gives an empty list.
  if (!(radius > 0.0f) || !std::isfinite(radius) || !bullet::Finite(center)) return {};
  btSphereShape shape(radius);
  return Overlap(shape, center, glm::quat(1, 0, 0, 0), mask, TriggersFor(triggers));
}

std::vector<Collider*> PhysicsWorld::OverlapBox(const glm::vec3& center,
                                                const glm::vec3& halfExtents,
                                                const glm::quat& orientation, LayerMask mask,
                                                QueryTriggerInteraction triggers) const {
  if (!bullet::Finite(center) || !bullet::Finite(halfExtents) ||
      glm::any(glm::lessThanEqual(halfExtents, glm::vec3(0.0f)))) {
    return {};
  }
  btBoxShape shape(ToBt(halfExtents));
  return Overlap(shape, center, glm::normalize(orientation), mask, TriggersFor(triggers));
}

std::vector<Collider*> PhysicsWorld::OverlapCapsule(const glm::vec3& point1,
                                                    const glm::vec3& point2, float radius,
                                                    LayerMask mask,
                                                    QueryTriggerInteraction triggers) const {
  if (!(radius > 0.0f) || !std::isfinite(radius) || !bullet::Finite(point1) ||
      !bullet::Finite(point2)) {
    return {};
  }
  glm::vec3 center;
  glm::quat rotation;
  float length;
  // The same pose as in CapsuleCast, so a capsule given by the same two points covers the same
  // space in both queries.
  CapsulePose(point1, point2, center, rotation, length);
  btCapsuleShape shape(radius, length);
  return Overlap(shape, center, rotation, mask, TriggersFor(triggers));
}

bool PhysicsWorld::PickFromScreen(const glm::vec2& screenPoint, RaycastHit& hit, float maxDistance,
                                  LayerMask mask) const {
  // Picking needs a function that turns a screen point into a ray. Without one, or when it returns
  // false for this point, nothing is picked and hit is left untouched.
  if (!screenRay_) return false;
  Ray ray;
  if (!screenRay_(screenPoint, ray)) return false;
  return Raycast(ray, hit, maxDistance, mask);
}

}  // namespace engine
