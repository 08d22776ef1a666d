/*
 * Implements ray, plane and box queries on boxes held as centre and half size. Overlap tests
 * compare centre distances with half sizes, while growing a box goes through its corners and
 * FromMinMax. The frustum test builds on the signed plane distance.
 */
#include "engine/math/geometry.h"

#include "engine/math/math.h"

#include <cmath>

namespace engine {

Plane Plane::FromNormalAndPoint(const Vec3& normal, const Vec3& point) {
  const Vec3 n = SafeNormalize(normal);
  return {n, -glm::dot(n, point)};
}

bool Plane::Raycast(const Ray& ray, float& enter) const {
  const float along = glm::dot(normal, ray.direction);
  const float start = GetDistanceToPoint(ray.origin);
  // A ray almost parallel to the plane would divide by nearly zero below.
  if (std::fabs(along) < 1e-7f) {
    enter = 0.0f;
    return false;
  }
  // From 5 units above the plane, looking straight down, start is 5 and along is -1, so enter is
  // 5. A crossing behind the origin leaves enter negative and returns false.
  enter = -start / along;
  return enter >= 0.0f;
}

Bounds Bounds::FromMinMax(const Vec3& min, const Vec3& max) {
  return {(min + max) * 0.5f, (max - min) * 0.5f};
}

bool Bounds::Contains(const Vec3& p) const {
  const Vec3 d = glm::abs(p - center);
  return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
}

bool Bounds::Intersects(const Bounds& other) const {
  const Vec3 d = glm::abs(other.center - center);
  // Boxes that only touch count as intersecting, because the comparisons include equality.
  const Vec3 e = extents + other.extents;
  return d.x <= e.x && d.y <= e.y && d.z <= e.z;
}

void Bounds::Encapsulate(const Vec3& p) {
  *this = FromMinMax(glm::min(min(), p), glm::max(max(), p));
}

void Bounds::Encapsulate(const Bounds& other) {
  *this = FromMinMax(glm::min(min(), other.min()), glm::max(max(), other.max()));
}

Bounds Bounds::Transformed(const Mat4& m) const {
  const Vec3 c = Vec3(m * Vec4(center, 1.0f));
  // Each world half-size is the sum of the absolute matrix row times the extents.
  const glm::mat3 r(m);
  Vec3 e;
  for (int i = 0; i < 3; ++i) {
    // GLM indexes the column first, so r[0][i] to r[2][i] form row i. A box with extents 1 turned
    // 45 degrees about z gets an x half size of about 1.414.
    e[i] = std::fabs(r[0][i]) * extents.x + std::fabs(r[1][i]) * extents.y +
           std::fabs(r[2][i]) * extents.z;
  }
  return {c, e};
}

bool TestPlanesAABB(const FrustumPlanes& planes, const Bounds& bounds) {
  for (const Plane& p : planes) {
    // How far the box extends from its centre along the normal; if even that corner is behind one
    // plane, the whole box is outside.
    const float reach = std::fabs(p.normal.x) * bounds.extents.x +
                        std::fabs(p.normal.y) * bounds.extents.y +
                        std::fabs(p.normal.z) * bounds.extents.z;
    if (p.GetDistanceToPoint(bounds.center) + reach < 0.0f) return false;
  }
  return true;
}

}  // namespace engine
