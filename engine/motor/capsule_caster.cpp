#include "engine/motor/capsule_caster.h"

#include <algorithm>
#include <cmath>

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include "engine/core/game_object.h"
#include "engine/motor/capsule_sweep.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_ids.h"
#include "engine/physics/physics_world.h"

namespace engine {

using bullet::ToBt;
using bullet::ToGlm;

namespace {

int ShapeIndex(const btCollisionWorld::LocalShapeInfo* info) {
  return info ? info->m_triangleIndex : -1;
}

// Candidates are gathered this far around the first cast of a step, and
// further below it, so that the step's later casts (the ground probe reaching
// down by a step's height, moves, step-ups) mostly fall inside.
constexpr btScalar kRegionMargin = 0.25f;
constexpr btScalar kRegionBelow = 0.35f;

// Colliders the sweep keeps farther than this from cannot be hit: Bullet's
// cast reports a hit only once the gap is down to kSweepStopGap.
constexpr float kSweepClearance = 2.0f * kSweepStopGap;
// A sweep parts from what it touches when at least this share of its motion
// leads away from it, and the cores are at least this far apart.
constexpr float kPartingShare = 0.01f;
constexpr float kPartingMinCore = 0.05f;
// Colliders farther than this from a resting capsule do not overlap it (a
// push needs a depth of 1e-5).
constexpr float kOverlapClearance = 1e-4f;

// A sphere or capsule as a segment with a radius (its whole Bullet margin).
bool AsRoundedSegment(const btCollisionShape& shape, const btTransform& pose,
                      RoundedSegment& out) {
  switch (shape.getShapeType()) {
    case SPHERE_SHAPE_PROXYTYPE:
      out.a = out.b = ToGlm(pose.getOrigin());
      out.radius = static_cast<const btSphereShape&>(shape).getRadius();
      return true;
    case CAPSULE_SHAPE_PROXYTYPE: {
      const auto& capsule = static_cast<const btCapsuleShape&>(shape);
      if (capsule.getMargin() != capsule.getRadius()) return false;
      const btVector3 axis =
          pose.getBasis().getColumn(capsule.getUpAxis()) * capsule.getHalfHeight();
      out.a = ToGlm(pose.getOrigin() - axis);
      out.b = ToGlm(pose.getOrigin() + axis);
      out.radius = capsule.getRadius();
      return true;
    }
    default:
      return false;
  }
}

// A lower bound of the gap between a box collider and the capsule swept by
// motion; a large negative number (nothing known) for other shapes.
float BoxGap(const btCollisionObject& object, const RoundedSegment& shape,
             const glm::vec3& motion) {
  const btCollisionShape* s = object.getCollisionShape();
  if (s->getShapeType() != BOX_SHAPE_PROXYTYPE) return -BT_LARGE_FLOAT;
  const btTransform& pose = object.getWorldTransform();
  const btMatrix3x3& basis = pose.getBasis();
  const glm::mat3 axes(ToGlm(basis.getColumn(0)), ToGlm(basis.getColumn(1)),
                       ToGlm(basis.getColumn(2)));
  const btVector3 half = static_cast<const btBoxShape*>(s)->getHalfExtentsWithMargin();
  return BoxSeparationBound(ToGlm(pose.getOrigin()), axes, ToGlm(half), shape, motion);
}

// Whether a sweep that starts touching a capsule or sphere (or in it) moves
// plainly away from it: Bullet's cast then reports no hit, as it answers
// "no" for motion away from the contact normal at the start. The normal is
// the line between the two cores' closest points, which Bullet finds to far
// better than the share of the motion asked here; cores too close for that
// are left to Bullet.
bool Parting(const RoundedSegment& moving, const glm::vec3& motion, const RoundedSegment& resting) {
  glm::vec3 onMoving;
  glm::vec3 onResting;
  ClosestPointsOfSegments(moving.a, moving.b, resting.a, resting.b, onMoving, onResting);
  const glm::vec3 d = onMoving - onResting;
  const float core = glm::length(d);
  if (!(core > kPartingMinCore)) return false;
  return glm::dot(motion, d) > kPartingShare * glm::length(motion) * core;
}

// Whether a resting capsule certainly keeps clear of an object (`other` is
// the object as a rounded segment, when `rounded`).
bool ClearOf(const btCollisionObject& object, bool rounded, const RoundedSegment& other,
             const RoundedSegment& capsule) {
  if (rounded) {
    glm::vec3 onCapsule;
    glm::vec3 onOther;
    ClosestPointsOfSegments(capsule.a, capsule.b, other.a, other.b, onCapsule, onOther);
    return glm::length(onCapsule - onOther) - capsule.radius - other.radius > kOverlapClearance;
  }
  return BoxGap(object, capsule, glm::vec3(0.0f)) > kOverlapClearance;
}

// The ray of a cast as the broadphase walks it: the inverse direction, its
// signs and the length along it.
struct BroadphaseRay {
  BroadphaseRay(const btVector3& from, const btVector3& to) : from(from) {
    const btVector3 delta = to - from;
    const btVector3 dir = delta.fuzzyZero() ? btVector3(0, 0, 0) : delta.normalized();
    for (int i = 0; i < 3; ++i) {
      inverse[i] = dir[i] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / dir[i];
      signs[i] = inverse[i] < btScalar(0);
    }
    lambdaMax = dir.dot(delta);
  }
  // The broadphase's test of one object: its box, grown by the cast shape's
  // box, against the ray.
  bool Touches(const btCollisionObject* object, const btVector3& shapeMin,
               const btVector3& shapeMax) const {
    const auto* proxy = static_cast<const btDbvtProxy*>(object->getBroadphaseHandle());
    if (!proxy || !proxy->leaf) return false;
    btVector3 bounds[2] = {proxy->leaf->volume.Mins() - shapeMax,
                           proxy->leaf->volume.Maxs() - shapeMin};
    btScalar tmin = 1;
    return btRayAabb2(from, inverse, signs, bounds, tmin, 0, lambdaMax);
  }
  btVector3 from;
  btVector3 inverse;
  unsigned int signs[3];
  btScalar lambdaMax;
};

template <typename Candidate>
struct GatherCallback : btBroadphaseAabbCallback {
  GatherCallback(const CapsuleCaster& caster, std::vector<Candidate>& out)
      : caster(caster), out(out) {}
  bool process(const btBroadphaseProxy* proxy) override {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (!caster.Accepts(object)) return true;
    Candidate& c = out.emplace_back();
    c.object = object;
    c.rounded = AsRoundedSegment(*object->getCollisionShape(), object->getWorldTransform(), c.segment);
    return true;
  }
  const CapsuleCaster& caster;
  std::vector<Candidate>& out;
};

struct SweepCallback : btCollisionWorld::ConvexResultCallback {
  explicit SweepCallback(const CapsuleCaster& caster) : caster(caster) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return caster.Accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r,
                           bool normalInWorldSpace) override {
    Collider* c = PhysicsWorld::ColliderOf(r.m_hitCollisionObject, ShapeIndex(r.m_localShapeInfo));
    if (!c || !caster.AcceptsCollider(*c)) return m_closestHitFraction;
    m_closestHitFraction = r.m_hitFraction;
    collider = c;
    taken = true;
    normal = normalInWorldSpace
                 ? r.m_hitNormalLocal
                 : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    point = r.m_hitPointLocal;
    return r.m_hitFraction;
  }
  const CapsuleCaster& caster;
  Collider* collider = nullptr;
  bool taken = false;  // the last object tested became the nearest hit
  btVector3 normal{0, 0, 0};
  btVector3 point{0, 0, 0};
};

struct RayCallback : btCollisionWorld::RayResultCallback {
  explicit RayCallback(const CapsuleCaster& caster) : caster(caster) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return caster.Accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    Collider* c = PhysicsWorld::ColliderOf(r.m_collisionObject, ShapeIndex(r.m_localShapeInfo));
    if (!c || !caster.AcceptsCollider(*c)) return m_closestHitFraction;
    m_closestHitFraction = r.m_hitFraction;
    m_collisionObject = r.m_collisionObject;
    collider = c;
    normal = normalInWorldSpace
                 ? r.m_hitNormalLocal
                 : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    return r.m_hitFraction;
  }
  const CapsuleCaster& caster;
  Collider* collider = nullptr;
  btVector3 normal{0, 0, 0};
};

struct PenetrationCallback : btCollisionWorld::ContactResultCallback {
  PenetrationCallback(const CapsuleCaster& caster, const btCollisionObject* self,
                      std::vector<CapsulePenetration>& out)
      : caster(caster), self(self), out(out) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return caster.Accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int i0,
                           const btCollisionObjectWrapper* w1, int, int i1) override {
    float depth = -cp.getDistance();
    if (depth <= 1e-5f) return 0;
    bool selfFirst = w0->getCollisionObject() == self;
    const btCollisionObject* other =
        selfFirst ? w1->getCollisionObject() : w0->getCollisionObject();
    Collider* c = PhysicsWorld::ColliderOf(other, selfFirst ? i1 : i0);
    if (!c || !caster.AcceptsCollider(*c)) return 0;
    glm::vec3 n = ToGlm(cp.m_normalWorldOnB);
    if (!selfFirst) n = -n;
    float len = glm::length(n);
    if (!(len > 1e-6f)) return 0;
    n /= len;
    for (CapsulePenetration& p : out) {
      if (p.collider != c) continue;
      if (depth > p.depth) {
        p.depth = depth;
        p.direction = n;
      }
      return 0;
    }
    out.push_back({c, n, depth});
    return 0;
  }
  const CapsuleCaster& caster;
  const btCollisionObject* self;
  std::vector<CapsulePenetration>& out;
};

}  // namespace

CapsuleCaster::CapsuleCaster(PhysicsWorld& world) : world_(&world) {
  query_ = std::make_unique<btCollisionObject>();
  SetDimensions(radius_, height_, center_);
}

CapsuleCaster::~CapsuleCaster() = default;

void CapsuleCaster::SetDimensions(float radius, float height, const glm::vec3& center) {
  radius_ = std::max(radius, 1e-3f);
  height_ = std::max(height, 2.0f * radius_);
  center_ = center;
  shape_ = std::make_unique<btCapsuleShape>(radius_, height_ - 2.0f * radius_);
  cap_ = std::make_unique<btSphereShape>(radius_);
  query_->setCollisionShape(shape_.get());
}

glm::vec3 CapsuleCaster::BottomSphereCenter(const glm::vec3& position,
                                            const glm::quat& rotation) const {
  return position + rotation * (center_ - glm::vec3(0, height_ * 0.5f - radius_, 0));
}

glm::vec3 CapsuleCaster::TopSphereCenter(const glm::vec3& position,
                                         const glm::quat& rotation) const {
  return position + rotation * (center_ + glm::vec3(0, height_ * 0.5f - radius_, 0));
}

void CapsuleCaster::BeginStep() {
  inStep_ = true;
  regionValid_ = false;
}

void CapsuleCaster::EndStep() {
  inStep_ = false;
  regionValid_ = false;
  candidates_.clear();
}

const std::vector<CapsuleCaster::Candidate>* CapsuleCaster::CandidatesFor(
    const btVector3& min, const btVector3& max) const {
  if (!inStep_) return nullptr;
  const std::uint64_t stamp = world_->changeStamp();
  const bool inside = regionValid_ && regionStamp_ == stamp &&
                      regionMin_.x() <= min.x() && regionMin_.y() <= min.y() &&
                      regionMin_.z() <= min.z() && max.x() <= regionMax_.x() &&
                      max.y() <= regionMax_.y() && max.z() <= regionMax_.z();
  if (inside) return &candidates_;
  btVector3 lo = min;
  btVector3 hi = max;
  if (regionValid_ && regionStamp_ == stamp) {
    lo.setMin(regionMin_);
    hi.setMax(regionMax_);
  }
  const btVector3 margin(kRegionMargin, kRegionMargin, kRegionMargin);
  regionMin_ = lo - margin - btVector3(0, kRegionBelow, 0);
  regionMax_ = hi + margin;
  regionStamp_ = stamp;
  regionValid_ = true;
  candidates_.clear();
  GatherCallback<Candidate> gather(*this, candidates_);
  world_->bulletWorld()->getBroadphase()->aabbTest(regionMin_, regionMax_, gather);
  return &candidates_;
}

bool CapsuleCaster::Accepts(const btCollisionObject* object) const {
  const btBroadphaseProxy* proxy = object->getBroadphaseHandle();
  if (!proxy || !(static_cast<LayerMask>(proxy->m_collisionFilterGroup) & mask_)) return false;
  if (!object->hasContactResponse()) return false;  // triggers never block
  // A body without solid colliders of its own has nothing to meet.
  if (object->getCollisionShape()->getShapeType() == EMPTY_SHAPE_PROXYTYPE) return false;
  if (self_) {
    if (object == self_->object_.get()) return false;
    if (self_->ownerId_ != 0 && object->getUserIndex2() == self_->ownerId_) return false;
  }
  return true;
}

bool CapsuleCaster::AcceptsCollider(Collider& collider) const {
  if (&collider == self_) return false;
  if (!(LayerBit(collider.gameObject().layer()) & mask_)) return false;
  return !filter_ || filter_->CanCollideWith(collider);
}

bool CapsuleCaster::Sweep(const glm::vec3& position, const glm::quat& rotation,
                          const glm::vec3& direction, float distance, CastHit& hit) const {
  return Cast(*shape_, position + rotation * center_, rotation, direction, distance, hit);
}

bool CapsuleCaster::SweepAlongAxis(const glm::vec3& position, const glm::quat& rotation, bool down,
                                   float distance, CastHit& hit) const {
  glm::vec3 from =
      down ? BottomSphereCenter(position, rotation) : TopSphereCenter(position, rotation);
  glm::vec3 direction = rotation * glm::vec3(0, down ? -1.0f : 1.0f, 0);
  return Cast(*cap_, from, rotation, direction, distance, hit);
}

bool CapsuleCaster::Cast(const btConvexShape& shape, const glm::vec3& from,
                         const glm::quat& rotation, const glm::vec3& direction, float distance,
                         CastHit& hit) const {
  if (!(distance > 0.0f)) return false;
  SweepCallback cb(*this);
  btQuaternion q = ToBt(rotation);
  const btTransform start(q, ToBt(from));
  const btTransform end(q, ToBt(from + direction * distance));
  // The cast shape's box over the sweep, as the world's sweep computes it (a
  // sweep without turning adds no angular margin).
  btTransform turn;
  turn.setIdentity();
  turn.setRotation(start.getRotation());
  btVector3 shapeMin, shapeMax;
  shape.getAabb(turn, shapeMin, shapeMax);
  btVector3 lo = start.getOrigin();
  btVector3 hi = start.getOrigin();
  lo.setMin(end.getOrigin());
  hi.setMax(end.getOrigin());
  if (const auto* candidates = CandidatesFor(lo + shapeMin, hi + shapeMax)) {
    RoundedSegment moving;
    const bool rounded = AsRoundedSegment(shape, start, moving);
    const glm::vec3 motion = direction * distance;
    const BroadphaseRay ray(start.getOrigin(), end.getOrigin());
    // What Bullet has to test, each with the stretch of the sweep it
    // certainly keeps clear for.
    queue_.clear();
    for (std::size_t i = 0; i < candidates->size(); ++i) {
      const Candidate& candidate = (*candidates)[i];
      const btCollisionObject* object = candidate.object;
      if (!ray.Touches(object, shapeMin, shapeMax)) continue;
      // Capsules, spheres and boxes the sweep keeps clear of cannot be hit.
      float clear = 0.0f;
      if (rounded) {
        if (candidate.rounded) {
          clear = SweepClearFraction(moving, motion, candidate.segment, kSweepClearance);
          if (clear >= 1.0f) continue;
          if (clear <= 0.0f && Parting(moving, motion, candidate.segment)) continue;
        } else if (BoxGap(*object, moving, motion) > kSweepClearance) {
          continue;
        }
      }
      queue_.push_back({object, clear, static_cast<int>(i)});
    }
    // The nearest first: once a hit is found, whatever keeps clear until past
    // it is not tested at all (Bullet's hit there would not count).
    // (An insertion sort: a few objects, stable, and no buffer to allocate.)
    for (std::size_t i = 1; i < queue_.size(); ++i) {
      const QueuedObject q = queue_[i];
      std::size_t j = i;
      for (; j > 0 && q.clear < queue_[j - 1].clear; --j) queue_[j] = queue_[j - 1];
      queue_[j] = q;
    }
    // Bullet's walk keeps the first of equal hits in broadphase order: an
    // object before the best so far wins a tie, one after it needs a nearer hit.
    int bestOrder = -1;
    for (const QueuedObject& q : queue_) {
      const btScalar best = cb.m_closestHitFraction;
      const bool before = bestOrder >= 0 && q.order < bestOrder;
      if (before ? q.clear > best : q.clear >= best) continue;
      if (before) cb.m_closestHitFraction = std::nextafter(best, btScalar(2));
      cb.taken = false;
      btCollisionWorld::objectQuerySingle(&shape, start, end,
                                          const_cast<btCollisionObject*>(q.object),
                                          q.object->getCollisionShape(),
                                          q.object->getWorldTransform(), cb, 0);
      if (cb.taken) {
        bestOrder = q.order;
      } else {
        cb.m_closestHitFraction = best;
      }
    }
  } else {
    world_->bulletWorld()->convexSweepTest(&shape, start, end, cb);
  }
  if (!cb.collider) return false;
  hit.collider = cb.collider;
  hit.point = ToGlm(cb.point);
  btVector3 n = cb.normal.length2() > 0 ? cb.normal.normalized() : -ToBt(direction);
  hit.normal = ToGlm(n);
  hit.distance = cb.m_closestHitFraction * distance;
  return true;
}

bool CapsuleCaster::Raycast(const glm::vec3& origin, const glm::vec3& direction, float distance,
                            CastHit& hit) const {
  if (!(distance > 0.0f)) return false;
  RayCallback cb(*this);
  btVector3 from = ToBt(origin);
  btVector3 to = ToBt(origin + direction * distance);
  btVector3 lo = from;
  btVector3 hi = from;
  lo.setMin(to);
  hi.setMax(to);
  if (const auto* candidates = CandidatesFor(lo, hi)) {
    const BroadphaseRay ray(from, to);
    const btVector3 zero(0, 0, 0);
    btTransform start, end;
    start.setIdentity();
    start.setOrigin(from);
    end.setIdentity();
    end.setOrigin(to);
    for (const Candidate& candidate : *candidates) {
      const btCollisionObject* object = candidate.object;
      if (cb.m_closestHitFraction == btScalar(0)) break;
      if (!ray.Touches(object, zero, zero)) continue;
      btCollisionWorld::rayTestSingle(start, end, const_cast<btCollisionObject*>(object),
                                      object->getCollisionShape(), object->getWorldTransform(), cb);
    }
  } else {
    world_->bulletWorld()->rayTest(from, to, cb);
  }
  if (!cb.collider) return false;
  hit.collider = cb.collider;
  hit.distance = cb.m_closestHitFraction * distance;
  hit.point = origin + direction * hit.distance;
  hit.normal = ToGlm(cb.normal.length2() > 0 ? cb.normal.normalized() : cb.normal);
  return true;
}

void CapsuleCaster::Penetrations(const glm::vec3& position, const glm::quat& rotation,
                                 std::vector<CapsulePenetration>& out) const {
  out.clear();
  query_->setWorldTransform(ToBt(position + rotation * center_, rotation));
  PenetrationCallback cb(*this, query_.get(), out);
  btVector3 lo, hi;
  query_->getCollisionShape()->getAabb(query_->getWorldTransform(), lo, hi);
  if (const auto* candidates = CandidatesFor(lo, hi)) {
    const btDbvtVolume box = btDbvtVolume::FromMM(lo, hi);
    RoundedSegment capsule;
    AsRoundedSegment(*shape_, query_->getWorldTransform(), capsule);
    for (const Candidate& candidate : *candidates) {
      const btCollisionObject* object = candidate.object;
      const auto* proxy = static_cast<const btDbvtProxy*>(object->getBroadphaseHandle());
      if (!proxy || !proxy->leaf || !Intersect(proxy->leaf->volume, box)) continue;
      if (ClearOf(*object, candidate.rounded, candidate.segment, capsule)) continue;
      world_->bulletWorld()->contactPairTest(query_.get(), const_cast<btCollisionObject*>(object),
                                             cb);
    }
  } else {
    world_->bulletWorld()->contactTest(query_.get(), cb);
  }
}

}  // namespace engine
