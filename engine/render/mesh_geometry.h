#pragma once
// Triangles of a mesh of its own (terrain chunks, generated level pieces):
// positions and indices in a physics MeshData, so that a MeshCollider can
// share the very same arrays, plus one normal per vertex and optional
// vertex colours. Immutable once made; shared by std::shared_ptr. A new
// shape is a new geometry, which is how the window knows to upload again.

#include <memory>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/geometry.h"
#include "engine/math/math.h"
#include "engine/physics/mesh_collider.h"

namespace engine {

class MeshGeometry {
 public:
  // nullptr, with an error line naming `name`, when the triangles are
  // missing or malformed (index count not a positive multiple of 3, an index
  // past the vertices, a non-finite position or normal) or when normals or
  // colours (unless empty) do not number one per vertex.
  static std::shared_ptr<const MeshGeometry> Make(std::string_view name,
                                                  std::shared_ptr<const MeshData> triangles,
                                                  std::vector<Vec3> normals,
                                                  std::vector<Color> colors = {});

  const std::shared_ptr<const MeshData>& triangles() const { return triangles_; }
  const std::vector<Vec3>& positions() const { return triangles_->vertices; }
  const std::vector<std::uint32_t>& indices() const { return triangles_->indices; }
  const std::vector<Vec3>& normals() const { return normals_; }
  // Empty, or one per vertex.
  const std::vector<Color>& colors() const { return colors_; }
  bool hasColors() const { return !colors_.empty(); }
  // Around every position.
  const Bounds& bounds() const { return bounds_; }

 private:
  MeshGeometry() = default;

  std::shared_ptr<const MeshData> triangles_;
  std::vector<Vec3> normals_;
  std::vector<Color> colors_;
  Bounds bounds_;
};

}  // namespace engine
