#pragma once
// Rays, planes and axis-aligned boxes shared by cameras, rendering and
// physics queries.

#include <array>

#include "engine/math/math.h"

namespace engine {

struct Ray {
  Vec3 origin{0.0f};
  Vec3 direction{0.0f, 0.0f, 1.0f};  // unit length

  Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

// The points p with dot(normal, p) + distance == 0; normal is unit length and
// points to the positive side.
struct Plane {
  Vec3 normal{0.0f, 1.0f, 0.0f};
  float distance = 0.0f;

  static Plane FromNormalAndPoint(const Vec3& normal, const Vec3& point);
  float GetDistanceToPoint(const Vec3& p) const { return glm::dot(normal, p) + distance; }
  bool GetSide(const Vec3& p) const { return GetDistanceToPoint(p) > 0.0f; }
  // Distance along the ray to the plane; false when the ray is parallel to it
  // or the crossing lies behind the origin.
  bool Raycast(const Ray& ray, float& enter) const;
};

// Axis-aligned box by centre and half size.
struct Bounds {
  Vec3 center{0.0f};
  Vec3 extents{0.0f};

  static Bounds FromMinMax(const Vec3& min, const Vec3& max);
  Vec3 min() const { return center - extents; }
  Vec3 max() const { return center + extents; }
  Vec3 size() const { return extents * 2.0f; }
  bool Contains(const Vec3& p) const;
  bool Intersects(const Bounds& other) const;
  // Grows the box to include p.
  void Encapsulate(const Vec3& p);
  void Encapsulate(const Bounds& other);
  // The box around this box after the affine transform m.
  Bounds Transformed(const Mat4& m) const;
};

// Camera frustum as six planes whose normals point inward, in the order
// left, right, bottom, top, near, far.
using FrustumPlanes = std::array<Plane, 6>;

// True when the box is inside or crosses every plane (conservative: a box
// near a frustum corner may report true while outside).
bool TestPlanesAABB(const FrustumPlanes& planes, const Bounds& bounds);

}  // namespace engine
