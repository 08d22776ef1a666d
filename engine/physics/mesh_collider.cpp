/*
 * Checks a triangle mesh, exposes it to Bullet without copying it, and answers closest-point
 * requests from the same data. SetMesh validates the mesh and wraps it in triangles_, from which
 * CreateShape builds the collision shape. The lifetimes form a chain: the shape points at
 * triangles_, which points into the vectors of mesh_, so they must be released in that order.
 */
#include "engine/physics/mesh_collider.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <btBulletCollisionCommon.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/bullet_convert.h"

namespace engine {
namespace {

// Nearest point of triangle abc to p.
glm::vec3 ClosestOnTriangle(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b,
                            const glm::vec3& c) {
  glm::vec3 ab = b - a, ac = c - a, ap = p - a;
  float d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
  if (d1 <= 0.0f && d2 <= 0.0f) return a;
  glm::vec3 bp = p - b;
  float d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
  if (d3 >= 0.0f && d4 <= d3) return b;
  // A negative or zero vc puts p on the outer side of edge ab. With a (0,0,0), b (4,0,0), c
  // (0,4,0) and p (1,-1,0), d1 is 4, d3 is -12 and vc is -64, so the result is a + ab * 4/16 =
  // (1,0,0).
  float vc = d1 * d4 - d3 * d2;
  if (vc <= 0.0f && d1 >= 0.0f && d3 <= 0.0f) return a + ab * (d1 / (d1 - d3));
  glm::vec3 cp = p - c;
  float d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
  if (d6 >= 0.0f && d5 <= d6) return c;
  float vb = d5 * d2 - d1 * d6;
  if (vb <= 0.0f && d2 >= 0.0f && d6 <= 0.0f) return a + ac * (d2 / (d2 - d6));
  float va = d3 * d6 - d5 * d4;
  if (va <= 0.0f && (d4 - d3) >= 0.0f && (d5 - d6) >= 0.0f) {
    return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
  }
  float denom = 1.0f / (va + vb + vc);
  return a + ab * (vb * denom) + ac * (vc * denom);
}

// Has to pass before MakeTriangles, which hands over raw pointers: an index past the end would
// make Bullet read outside the vertices.
bool ValidMesh(const MeshData& mesh, std::string& why) {
  if (mesh.indices.empty() || mesh.indices.size() % 3 != 0) {
    why = "index count " + std::to_string(mesh.indices.size()) + " is not a positive multiple of 3";
    return false;
  }
  for (std::uint32_t i : mesh.indices) {
    if (i >= mesh.vertices.size()) {
      why = "index " + std::to_string(i) + " is past the " + std::to_string(mesh.vertices.size()) +
            " vertices";
      return false;
    }
  }
  for (const glm::vec3& v : mesh.vertices) {
    if (!bullet::Finite(v)) {
      why = "a vertex is not finite";
      return false;
    }
  }
  return true;
}

// The array keeps pointers into mesh, so the mesh must outlive it and its vectors must not be
// resized meanwhile.
std::unique_ptr<btTriangleIndexVertexArray> MakeTriangles(const MeshData& mesh) {
  btIndexedMesh part;
  part.m_numTriangles = static_cast<int>(mesh.indices.size() / 3);
  part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(mesh.indices.data());
  part.m_triangleIndexStride = 3 * static_cast<int>(sizeof(std::uint32_t));
  part.m_numVertices = static_cast<int>(mesh.vertices.size());
  part.m_vertexBase = reinterpret_cast<const unsigned char*>(mesh.vertices.data());
  part.m_vertexStride = static_cast<int>(sizeof(glm::vec3));
  part.m_indexType = PHY_INTEGER;
  part.m_vertexType = PHY_FLOAT;
  auto array = std::make_unique<btTriangleIndexVertexArray>();
  array->addIndexedMesh(part, PHY_INTEGER);
  return array;
}

}  // namespace

MeshCollider::MeshCollider() = default;

MeshCollider::MeshCollider(const MeshCollider& other)
    : Collider(other), mesh_(other.mesh_), compactTree_(other.compactTree_) {
  if (mesh_) triangles_ = MakeTriangles(*mesh_);
}

// Leaving here, before the members are destroyed, keeps the world from holding a shape whose
// triangles are gone.
MeshCollider::~MeshCollider() {
  LeaveWorld();
}

void MeshCollider::SetMesh(std::shared_ptr<const MeshData> mesh) {
  std::string why;
  if (mesh && !ValidMesh(*mesh, why)) {
    Log::Error("Physics", "mesh collider refused its mesh: {}", why);
    mesh.reset();
  }
  // The old shape must be out of the world before its triangles are freed. A null or refused mesh
  // ends up here too and leaves the collider empty.
  LeaveWorld();
  triangles_.reset();
  mesh_ = std::move(mesh);
  if (mesh_) triangles_ = MakeTriangles(*mesh_);
  ShapeChanged();
}

std::unique_ptr<btCollisionShape> MeshCollider::CreateShape(const glm::vec3& scale) const {
  if (!triangles_) return nullptr;
  // Scaling a mesh shape writes the scale into the shared triangle array, so what an earlier shape
  // left there is reset first.
  triangles_->setScaling(btVector3(1, 1, 1));
  auto shape = std::make_unique<btBvhTriangleMeshShape>(triangles_.get(), compactTree_, false);
  if (scale != glm::vec3(1.0f))
    shape->setLocalScaling(bullet::ToBt(glm::max(scale, glm::vec3(1e-4f))));
  // The constructor was told not to build the tree, and setLocalScaling builds it when the scale
  // really changes. This covers the unscaled case without building twice.
  if (!shape->getOptimizedBvh()) shape->buildOptimizedBvh();
  return shape;
}

// Tests every triangle, so the cost grows with the mesh. Without a mesh, p itself comes back.
glm::vec3 MeshCollider::ClosestPointLocal(const glm::vec3& p, const glm::vec3& scale) const {
  if (!mesh_) return p;
  glm::vec3 best = p;
  float bestDistance = std::numeric_limits<float>::max();
  const auto& v = mesh_->vertices;
  const auto& idx = mesh_->indices;
  for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
    glm::vec3 q =
        ClosestOnTriangle(p, v[idx[i]] * scale, v[idx[i + 1]] * scale, v[idx[i + 2]] * scale);
    float d = glm::dot(q - p, q - p);
    if (d < bestDistance) {
      bestDistance = d;
      best = q;
    }
  }
  return best;
}

}  // namespace engine
