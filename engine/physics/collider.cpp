/*
 * Ties a collider's membership of the physics world to its component state and answers geometric
 * questions about its shape. Enabling adds it to the world; disabling, destroying or destructing
 * takes it out. The setters store a value and pass through ShapeChanged, which rebuilds it there.
 * The queries work out the pose from the transform on every call, so they follow a move the world
 * has not synced yet.
 */
#include "engine/physics/collider.h"

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include "engine/core/game_object.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine {

using bullet::ToBt;
using bullet::ToGlm;

Rigidbody* RaycastHit::rigidbody() const {
  return collider ? collider->attachedRigidbody() : nullptr;
}

Collider::Collider() = default;

// World, shape and body keep their member defaults, so the copy never shares a Bullet object with
// the original.
Collider::Collider(const Collider& other) : Component(other), settings_(other.settings_) {}

Collider::~Collider() {
  // The subclass's members are already gone here, so a shape that refers to them must have been
  // dropped earlier through LeaveWorld.
  if (world_ && mode_ != Mode::None) world_->RemoveCollider(*this);
}

void Collider::OnEnable() {
  PhysicsWorld::Of(gameObject().runtime()).AddCollider(*this);
}

void Collider::OnDisable() {
  if (world_) world_->RemoveCollider(*this);
}

void Collider::OnDestroy() {
  if (world_) world_->RemoveCollider(*this);
}

void Collider::SetTrigger(bool trigger) {
  if (trigger == settings_.isTrigger) return;
  settings_.isTrigger = trigger;
  ShapeChanged();
}

void Collider::SetTriggerMask(LayerMask mask) {
  if (mask == settings_.triggerMask) return;
  settings_.triggerMask = mask;
  ShapeChanged();
}

void Collider::SetCenter(const glm::vec3& center) {
  // Unlike the two setters above, this one has no equality test: setting the same centre still
  // rebuilds.
  settings_.center = center;
  ShapeChanged();
}

void Collider::ShapeChanged() {
  if (world_ && isActiveAndEnabled()) world_->RebuildCollider(*this);
}

// Does nothing without an object of its own, as for a child shape, whose pose belongs to its
// body's compound.
void Collider::PlaceAtTransform() {
  if (!world_ || !object_) return;
  world_->PlaceCollider(*this, ShapePosition(), ShapeRotation(), false);
  syncedVersion_ = transform().version();
}

void Collider::LeaveWorld() {
  // The world lets go first; resetting the shape before that would leave it with a dangling
  // pointer.
  if (world_ && mode_ != Mode::None) world_->RemoveCollider(*this);
  shape_.reset();
}

Rigidbody* Collider::attachedRigidbody() const {
  return body_;
}

glm::vec3 Collider::ShapeScale() const {
  return glm::abs(transform().lossyScale());
}

glm::vec3 Collider::ShapePosition() const {
  return transform().TransformPoint(settings_.center);
}

glm::quat Collider::ShapeRotation() const {
  return transform().rotation();
}

Bounds Collider::bounds() const {
  glm::vec3 p = ShapePosition();
  if (!shape_) return Bounds{p, glm::vec3(0.0f)};
  btVector3 min;
  btVector3 max;
  shape_->getAabb(ToBt(p, ShapeRotation()), min, max);
  return Bounds::FromMinMax(ToGlm(min), ToGlm(max));
}

glm::vec3 Collider::ClosestPoint(const glm::vec3& position) const {
  glm::vec3 p = ShapePosition();
  glm::quat q = ShapeRotation();
  // Takes out position and rotation but not scale, which is handed to the subclass, so lengths
  // stay in world units and the result needs no rescaling.
  glm::vec3 local = glm::inverse(q) * (position - p);
  return p + q * ClosestPointLocal(local, ShapeScale());
}

namespace {
struct SingleRayCallback : btCollisionWorld::ClosestRayResultCallback {
  using ClosestRayResultCallback::ClosestRayResultCallback;
  int triangle = -1;
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    // The base callback keeps no triangle index. Bullet reports only ever nearer hits, so the last
    // index stored belongs to the final hit.
    triangle = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    return ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
  }
};
}  // namespace

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
  if (!shape_ || mode_ == Mode::None) return false;
  float length = glm::length(ray.direction);
  // The negated comparisons also refuse NaN, which a plain "less than" test would let through.
  if (!(length > 1e-6f) || !std::isfinite(length) || !bullet::Finite(ray.origin) ||
      !(maxDistance >= 0.0f)) {
    return false;
  }
  float distance = std::min(maxDistance, PhysicsWorld::kMaxQueryDistance);
  glm::vec3 dir = ray.direction / length;
  btVector3 from = ToBt(ray.origin);
  btVector3 to = ToBt(ray.origin + dir * distance);
  // A child has no collision object, so its body's stands in. The shape tested is still this
  // collider's own, so its siblings in the compound cannot answer.
  const btCollisionObject* object =
      mode_ == Mode::Child && body_ ? body_->body_.get() : object_.get();
  SingleRayCallback cb(from, to);
  btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                  btTransform(btQuaternion::getIdentity(), to),
                                  const_cast<btCollisionObject*>(object), shape_.get(),
                                  ToBt(ShapePosition(), ShapeRotation()), cb);
  if (!cb.hasHit()) return false;
  hit.collider = const_cast<Collider*>(this);
  hit.point = ToGlm(cb.m_hitPointWorld);
  hit.normal = glm::normalize(ToGlm(cb.m_hitNormalWorld));
  // The fraction runs along the clamped ray: 0.25 of a distance of 8 is 2.
  hit.distance = cb.m_closestHitFraction * distance;
  hit.triangleIndex = IsConvex() ? -1 : cb.triangle;
  return true;
}

}  // namespace engine
