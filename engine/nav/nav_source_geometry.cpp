/*
 * Turns the runtime's colliders into one list of world-space triangles. CollectNavSources visits
 * the colliders, IsNavSource decides which of them count as still ground, and AppendCollider picks
 * by concrete type how each becomes triangles. Boxes and round shapes go through
 * AddOutwardTriangle, which settles the winding from a point inside the shape, while mesh
 * triangles are turned to face up. Everything ends in AddTriangle; the colliders are only read.
 */
#include "engine/nav/nav_source_geometry.h"

#include <algorithm>
#include <cmath>

#include "engine/core/runtime.h"
#include "engine/motor/character_motor.h"
#include "engine/motor/simple_capsule_controller.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/physics/rigidbody.h"

namespace engine {
namespace {

bool FiniteVec(const Vec3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Rings and segments of the tessellated round shapes: enough that a
// sphere's outline stays within a few centimetres of a metre-sized ball.
constexpr int kRoundSegments = 12;
// Must stay even: AppendRound ends the lower cap at ring kRoundRings / 2, which is the equator
// only when the two halves match.
constexpr int kRoundRings = 6;

// A disabled body does not end the search: the walk goes on to the root, so an enabled body
// further up still counts.
bool HasEnabledBody(const Transform& transform) {
  for (const Transform* t = &transform; t; t = t->parent()) {
    if (const auto* body = t->gameObject().GetComponent<Rigidbody>(); body && body->enabled()) {
      return true;
    }
  }
  return false;
}

void AppendBox(const BoxCollider& box, NavSourceGeometry& out) {
  const glm::mat4& world = box.transform().localToWorldMatrix();
  const Vec3 half = box.size() * 0.5f;
  Vec3 corners[8];
  for (int i = 0; i < 8; ++i) {
    // Bits 0, 1 and 2 of i choose the sign of x, y and z, so corner 5 is (+x, -y, +z). kFaces
    // relies on this numbering.
    const Vec3 local = box.center() + Vec3((i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y,
                                           (i & 4) ? half.z : -half.z);
    corners[i] = Vec3(world * glm::vec4(local, 1.0f));
  }
  const Vec3 inside = Vec3(world * glm::vec4(box.center(), 1.0f));
  // Each face as four corner indices around it.
  static constexpr int kFaces[6][4] = {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1},
                                       {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}};
  // The four indices run around the face, so its two triangles share the diagonal from f[0] to
  // f[2] and cover it without overlap.
  for (const auto& f : kFaces) {
    out.AddOutwardTriangle(corners[f[0]], corners[f[1]], corners[f[2]], inside);
    out.AddOutwardTriangle(corners[f[0]], corners[f[2]], corners[f[3]], inside);
  }
}

// A capsule of radius r along local axis k whose cap centres lie at
// centre +- axis * halfSegment (a sphere when halfSegment is 0), as rings of
// quads from the bottom pole to the top pole; the two middle rings are the
// equators of the two caps.
void AppendRound(const Vec3& centre, const Quat& rotation, int k, float radius, float halfSegment,
                 NavSourceGeometry& out) {
  // The two axes across k, in cyclic order: k = 1 gives u = 2 and v = 0.
  const int u = (k + 1) % 3;
  const int v = (k + 2) % 3;
  const int ringCount = kRoundRings + 1;
  std::vector<Vec3> rings;
  rings.reserve(static_cast<std::size_t>((ringCount + 1) * kRoundSegments));
  for (int ring = 0; ring <= ringCount; ++ring) {
    const bool lower = ring <= kRoundRings / 2;
    // The equator is made twice: with 6 cap rings, rings 3 and 4 both get capRing 3, one at
    // -halfSegment and one at +halfSegment, and the band between them is the straight side. From
    // there the index runs one behind, so ring 7 ends on the top pole.
    const int capRing = lower ? ring : ring - 1;
    const float polar = glm::pi<float>() * static_cast<float>(capRing) / kRoundRings;
    const float height = -std::cos(polar) * radius + (lower ? -halfSegment : halfSegment);
    const float ringRadius = std::sin(polar) * radius;
    for (int s = 0; s < kRoundSegments; ++s) {
      const float a = glm::two_pi<float>() * static_cast<float>(s) / kRoundSegments;
      Vec3 local(0.0f);
      local[k] = height;
      local[u] = std::cos(a) * ringRadius;
      local[v] = std::sin(a) * ringRadius;
      rings.push_back(centre + rotation * local);
    }
  }
  for (int ring = 0; ring < ringCount; ++ring) {
    for (int s = 0; s < kRoundSegments; ++s) {
      const int n = (s + 1) % kRoundSegments;
      const Vec3& a = rings[static_cast<std::size_t>(ring * kRoundSegments + s)];
      const Vec3& b = rings[static_cast<std::size_t>(ring * kRoundSegments + n)];
      const Vec3& c = rings[static_cast<std::size_t>((ring + 1) * kRoundSegments + n)];
      const Vec3& d = rings[static_cast<std::size_t>((ring + 1) * kRoundSegments + s)];
      // The shape is convex: its centre is inside every face. At the poles
      // a quad collapses into a triangle and its empty half is left out.
      if (Distance(a, b) > 1e-6f) out.AddOutwardTriangle(a, b, c, centre);
      if (Distance(c, d) > 1e-6f) out.AddOutwardTriangle(a, c, d, centre);
    }
  }
}

float LargestScale(const Vec3& scale) {
  return std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
}

void AppendMesh(const MeshCollider& collider, NavSourceGeometry& out) {
  const auto& mesh = collider.mesh();
  if (!mesh) return;
  const std::size_t count = mesh->vertices.size();
  // Testing i + 2 leaves out a trailing incomplete triple (8 indices give two triangles) and
  // cannot wrap below zero for an empty list.
  for (std::size_t i = 0; i + 2 < mesh->indices.size(); i += 3) {
    const auto i0 = mesh->indices[i];
    const auto i1 = mesh->indices[i + 1];
    const auto i2 = mesh->indices[i + 2];
    if (i0 >= count || i1 >= count || i2 >= count) return;  // refused by the collider too
    const glm::mat4& world = collider.transform().localToWorldMatrix();
    // Added before the matrix, so the object's scale and rotation apply to the centre as well.
    const Vec3 offset = collider.center();
    const Vec3 a(world * glm::vec4(mesh->vertices[i0] + offset, 1.0f));
    const Vec3 b(world * glm::vec4(mesh->vertices[i1] + offset, 1.0f));
    const Vec3 c(world * glm::vec4(mesh->vertices[i2] + offset, 1.0f));
    if (!FiniteVec(a) || !FiniteVec(b) || !FiniteVec(c)) {
      return;
    }
    // Whichever way it was wound, the side that looks up is the floor.
    if (glm::cross(b - a, c - a).y >= 0.0f) {
      out.AddTriangle(a, b, c);
    } else {
      out.AddTriangle(a, c, b);
    }
  }
}

}  // namespace

// Vertices are not shared: each call adds three of its own, so the second triangle of a geometry
// uses indices 3, 4 and 5.
void NavSourceGeometry::AddTriangle(const Vec3& a, const Vec3& b, const Vec3& c) {
  const int base = static_cast<int>(vertices.size());
  vertices.push_back(a);
  vertices.push_back(b);
  vertices.push_back(c);
  indices.push_back(base);
  indices.push_back(base + 1);
  indices.push_back(base + 2);
}

void NavSourceGeometry::AddOutwardTriangle(const Vec3& a, const Vec3& b, const Vec3& c,
                                           const Vec3& inside) {
  const Vec3 normal = glm::cross(b - a, c - a);
  // A normal that points back toward the inside point means the order is clockwise from outside,
  // and swapping b and c turns it round. A triangle without area gives 0 and keeps its order.
  if (glm::dot(normal, (a + b + c) / 3.0f - inside) >= 0.0f) {
    AddTriangle(a, b, c);
  } else {
    AddTriangle(a, c, b);
  }
}

Bounds NavSourceGeometry::bounds() const {
  if (vertices.empty()) return Bounds{Vec3(0.0f), Vec3(0.0f)};
  Vec3 lo = vertices.front();
  Vec3 hi = vertices.front();
  for (const Vec3& v : vertices) {
    lo = glm::min(lo, v);
    hi = glm::max(hi, v);
  }
  return Bounds::FromMinMax(lo, hi);
}

// A CharacterMotor rules out every collider on its object, not just its capsule, whereas the
// SimpleCapsuleController test looks at the collider itself. An agent on a parent does not exclude
// a child; an enabled body there does.
bool IsNavSource(const Collider& collider, LayerMask mask) {
  const GameObject& object = collider.gameObject();
  if (!collider.enabled() || !object.activeInHierarchy() || collider.isTrigger()) return false;
  if ((mask & LayerBit(object.layer())) == 0) return false;
  if (collider.characterMotor() || object.GetComponent<CharacterMotor>()) return false;
  if (dynamic_cast<const SimpleCapsuleController*>(&collider)) return false;
  if (object.GetComponent<NavMeshAgent>()) return false;
  return !HasEnabledBody(collider.transform());
}

// A collider of any other type adds nothing. Boxes and meshes go through the full world matrix,
// while round shapes stay round and only get scaled lengths.
void AppendCollider(const Collider& collider, NavSourceGeometry& out) {
  const Vec3 scale = glm::abs(collider.transform().lossyScale());
  if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
    AppendBox(*box, out);
  } else if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
    AppendRound(sphere->ShapePosition(), sphere->ShapeRotation(), 1,
                sphere->radius() * LargestScale(scale), 0.0f, out);
  } else if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
    const int axis = static_cast<int>(capsule->direction());
    float radiusScale = 0.0f;
    for (int i = 0; i < 3; ++i) {
      if (i != axis) radiusScale = std::max(radiusScale, scale[i]);
    }
    // With radius 0.5, height 2, axis 1 and scale (1, 2, 3), the radius is 0.5 * 3 = 1.5 and the
    // half segment 2 * 2 * 0.5 - 1.5 = 0.5. Scale (1, 1, 3) would give -0.5, which is held at 0
    // and leaves a sphere.
    const float radius = capsule->radius() * radiusScale;
    const float halfSegment = std::max(0.0f, capsule->height() * scale[axis] * 0.5f - radius);
    AppendRound(capsule->ShapePosition(), capsule->ShapeRotation(), axis, radius, halfSegment, out);
  } else if (const auto* mesh = dynamic_cast<const MeshCollider*>(&collider)) {
    AppendMesh(*mesh, out);
  }
}

NavSourceGeometry CollectNavSources(Runtime& runtime, LayerMask mask) {
  NavSourceGeometry geometry;
  for (const Collider* collider : runtime.FindObjectsOfType<Collider>()) {
    if (IsNavSource(*collider, mask)) AppendCollider(*collider, geometry);
  }
  return geometry;
}

}  // namespace engine
