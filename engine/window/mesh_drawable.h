#pragma once
// How a renderer's mesh is drawn: the simple shapes by name ("Cube" or
// "Box", "Sphere", "Capsule", "Cylinder", "Plane", "Quad") as themselves;
// any other name as a placeholder model chosen by the name's words and
// stretched over the mesh's bounds; a mesh with its own geometry as that.

#include <memory>

#include "engine/math/math.h"
#include "engine/render/mesh.h"
#include "engine/window/placeholder_model.h"
#include "engine/window/shape_mesh.h"

namespace engine {

struct MeshDrawable {
  std::shared_ptr<const MeshGeometry> geometry;  // drawn in place of a shape when set
  bool placeholder = false;
  MeshShape shape = MeshShape::Box;               // when not a placeholder
  PlaceholderKind kind = PlaceholderKind::Block;  // when a placeholder
  Mat4 local{1.0f};                               // mesh space to the object's local space
};

// nullopt-like: an empty mesh gives drawable == false.
bool ResolveMesh(const Mesh& mesh, MeshDrawable& out);

}  // namespace engine
