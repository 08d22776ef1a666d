/*
 * Sizes and scales box, sphere and capsule shapes for Bullet and finds the closest point of each
 * to a given local point. Length setters check their input first and rebuild only after storing
 * it, so a refused value leaves the old shape in place. The object's scale is not kept here:
 * CreateShape and ClosestPointLocal receive it on each call, and both must apply it by the same
 * rule or queries would disagree with collisions.
 */
#include "engine/physics/primitive_colliders.h"

#include <algorithm>
#include <cmath>

#include <btBulletCollisionCommon.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/bullet_convert.h"

namespace engine {
namespace {
// Bullet shapes need some size; a collider scaled to nothing keeps a speck.
constexpr float kMinDimension = 1e-4f;

// Zero passes; NaN, infinities and negative lengths do not.
bool ValidLength(float v) {
  return std::isfinite(v) && v >= 0.0f;
}
}  // namespace

// --- Box

void BoxCollider::SetSize(const glm::vec3& size) {
  if (!ValidLength(size.x) || !ValidLength(size.y) || !ValidLength(size.z)) {
    Log::Error("Physics", "box size ({}, {}, {}) refused", size.x, size.y, size.z);
    return;
  }
  size_ = size;
  ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(const glm::vec3& scale) const {
  // Bullet takes half extents: size 2 at scale 3 gives 3 on that axis.
  glm::vec3 half = glm::max(size_ * scale * 0.5f, glm::vec3(kMinDimension));
  return std::make_unique<btBoxShape>(bullet::ToBt(half));
}

glm::vec3 BoxCollider::ClosestPointLocal(const glm::vec3& p, const glm::vec3& scale) const {
  glm::vec3 half = size_ * scale * 0.5f;
  return glm::clamp(p, -half, half);
}

// --- Sphere

void SphereCollider::SetRadius(float radius) {
  if (!ValidLength(radius)) {
    Log::Error("Physics", "sphere radius {} refused", radius);
    return;
  }
  radius_ = radius;
  ShapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(const glm::vec3& scale) const {
  // A sphere has one radius, so the largest axis scale wins: radius 0.5 at scale (1, 2, 3) becomes
  // 1.5.
  float r = radius_ * std::max({scale.x, scale.y, scale.z});
  return std::make_unique<btSphereShape>(std::max(r, kMinDimension));
}

glm::vec3 SphereCollider::ClosestPointLocal(const glm::vec3& p, const glm::vec3& scale) const {
  float r = radius_ * std::max({scale.x, scale.y, scale.z});
  float d = glm::length(p);
  return d <= r ? p : p * (r / d);
}

// --- Capsule

void CapsuleCollider::SetRadius(float radius) {
  SetDimensions(radius, height_, center());
}
void CapsuleCollider::SetHeight(float height) {
  SetDimensions(radius_, height, center());
}

void CapsuleCollider::SetDirection(Axis axis) {
  direction_ = axis;
  ShapeChanged();
}

void CapsuleCollider::SetDimensions(float radius, float height, const glm::vec3& center) {
  if (!ValidLength(radius) || !ValidLength(height) || !bullet::Finite(center)) {
    Log::Error("Physics", "capsule radius {} height {} refused", radius, height);
    return;
  }
  radius_ = radius;
  height_ = height;
  // SetCenter rebuilds the shape once with all three values.
  SetCenter(center);
}

void CapsuleCollider::Scaled(const glm::vec3& scale, float& radius, float& halfSegment) const {
  int axis = static_cast<int>(direction_);
  float along = scale[axis];
  // The two axes across the capsule: for Y (1) these are 2 and 0.
  float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
  radius = std::max(radius_ * across, kMinDimension);
  // The caps count towards the height, so it is raised to at least one diameter. Radius 0.5 and
  // height 2 leave a half segment of 0.5; height 0.6 becomes 1 and leaves 0, a plain sphere.
  float total = std::max(height_ * along, 2.0f * radius);
  halfSegment = total * 0.5f - radius;
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(const glm::vec3& scale) const {
  float r;
  float half;
  Scaled(scale, r, half);
  switch (direction_) {
    case Axis::X:
      // Bullet's capsule height covers only the straight part between the cap centres.
      return std::make_unique<btCapsuleShapeX>(r, 2.0f * half);
    case Axis::Z:
      return std::make_unique<btCapsuleShapeZ>(r, 2.0f * half);
    default:
      return std::make_unique<btCapsuleShape>(r, 2.0f * half);
  }
}

glm::vec3 CapsuleCollider::ClosestPointLocal(const glm::vec3& p, const glm::vec3& scale) const {
  float r;
  float half;
  Scaled(scale, r, half);
  int axis = static_cast<int>(direction_);
  glm::vec3 onAxis(0.0f);
  onAxis[axis] = std::clamp(p[axis], -half, half);
  glm::vec3 d = p - onAxis;
  float len = glm::length(d);
  // Scaled keeps r above zero, so the division is reached only with len above zero.
  return len <= r ? p : onAxis + d * (r / len);
}

}  // namespace engine
