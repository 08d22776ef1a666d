#pragma once
// The triangles a nav mesh is baked from: the static colliders of the
// runtime's scenes, in world space. Boxes, spheres and capsules are
// tessellated with their faces turned outward; a mesh collider gives its own
// triangles, seen from both sides (its winding is not trusted).

#include <vector>

#include "engine/math/geometry.h"
#include "engine/math/math.h"
#include "engine/physics/layers.h"

namespace engine {

class Collider;
class Runtime;

struct NavSourceGeometry {
  std::vector<Vec3> vertices;
  std::vector<int> indices;  // three per triangle

  int triangleCount() const { return static_cast<int>(indices.size() / 3); }
  bool empty() const { return indices.empty(); }
  // Appends a triangle whose front (counter-clockwise seen from outside)
  // faces away from `inside`.
  void AddOutwardTriangle(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& inside);
  void AddTriangle(const Vec3& a, const Vec3& b, const Vec3& c);
  // The box around every vertex (zero at the origin when empty).
  Bounds bounds() const;
};

// True for a collider that bakes into the nav mesh: enabled on an active
// object whose layer is in the mask, solid, with no enabled rigid body on
// its object or above, and neither a character's capsule nor on an object
// with a nav mesh agent (things that move are not ground).
bool IsNavSource(const Collider& collider, LayerMask mask);

// Appends one collider's triangles.
void AppendCollider(const Collider& collider, NavSourceGeometry& out);

// Every nav source of the active and the persistent scene.
NavSourceGeometry CollectNavSources(Runtime& runtime, LayerMask mask);

}  // namespace engine
