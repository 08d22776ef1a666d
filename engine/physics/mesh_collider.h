#pragma once
// A static triangle mesh as a collider (level geometry, terrain). Under a
// rigid body it follows the body without adding to its mass or contacts.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/collider.h"

class btTriangleIndexVertexArray;

namespace engine {

struct MeshData {
  std::vector<glm::vec3> vertices;
  std::vector<std::uint32_t> indices;  // three per triangle
};

class MeshCollider : public Collider {
 public:
  MeshCollider();
  MeshCollider(const MeshCollider& other);
  ~MeshCollider() override;

  // A mesh with out-of-range indices, a count that is not a multiple of
  // three or non-finite vertices is refused with a log line; the collider
  // then has no triangles.
  void SetMesh(std::shared_ptr<const MeshData> mesh);
  const std::shared_ptr<const MeshData>& mesh() const { return mesh_; }
  // The triangles' search tree in its compact (quantised) form, the default:
  // a quarter of the memory, but about 1.7 times as long to build. Meshes
  // replaced while playing (terrain chunks) build the plain form. Read when
  // the shape is next built (SetMesh).
  void SetCompactTree(bool compact) { compactTree_ = compact; }
  bool compactTree() const { return compactTree_; }

 protected:
  std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) const override;
  glm::vec3 ClosestPointLocal(const glm::vec3& p, const glm::vec3& scale) const override;
  bool IsConvex() const override { return false; }

 private:
  std::shared_ptr<const MeshData> mesh_;
  std::unique_ptr<btTriangleIndexVertexArray> triangles_;
  bool compactTree_ = true;
};

}  // namespace engine
