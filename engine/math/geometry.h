#pragma once
// Rays, planes and axis-aligned boxes shared by cameras, rendering and
// physics queries. Written on the GLM types alone (engine/math/math.h calls
// them Vec3 and Mat4), so that including it brings no other helpers along.

#include <glm/glm.hpp>

#include <array>

namespace engine {

struct Ray {
  glm::vec3 origin{0.0f};
  glm::vec3 direction{0.0f, 0.0f, 1.0f};  // unit length

  glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

// The points p with dot(normal, p) + distance == 0; normal is unit length and
// points to the positive side.
struct Plane {
  glm::vec3 normal{0.0f, 1.0f, 0.0f};
  float distance = 0.0f;

  static Plane FromNormalAndPoint(const glm::vec3& normal, const glm::vec3& point);
  float GetDistanceToPoint(const glm::vec3& p) const { return glm::dot(normal, p) + distance; }
  bool GetSide(const glm::vec3& p) const { return GetDistanceToPoint(p) > 0.0f; }
  // Distance along the ray to the plane; false when the ray is parallel to it
  // or the crossing lies behind the origin.
  bool Raycast(const Ray& ray, float& enter) const;
};

// Axis-aligned box by centre and half size.
struct Bounds {
  glm::vec3 center{0.0f};
  glm::vec3 extents{0.0f};

  static Bounds FromMinMax(const glm::vec3& min, const glm::vec3& max);
  glm::vec3 min() const { return center - extents; }
  glm::vec3 max() const { return center + extents; }
  glm::vec3 size() const { return extents * 2.0f; }
  bool Contains(const glm::vec3& p) const;
  bool Intersects(const Bounds& other) const;
  glm::vec3 ClosestPoint(const glm::vec3& p) const { return glm::clamp(p, min(), max()); }
  // Grows the box to include p.
  void Encapsulate(const glm::vec3& p);
  void Encapsulate(const Bounds& other);
  // The box around this box after the affine transform m.
  Bounds Transformed(const glm::mat4& m) const;
};

// Camera frustum as six planes whose normals point inward, in the order
// left, right, bottom, top, near, far.
using FrustumPlanes = std::array<Plane, 6>;

// True when the box is inside or crosses every plane (conservative: a box
// near a frustum corner may report true while outside).
bool TestPlanesAABB(const FrustumPlanes& planes, const Bounds& bounds);

}  // namespace engine
