/*
 * Decides how a mesh is drawn, trying its own geometry first, then an exact shape name, then a
 * placeholder fitted to its bounds.
 */
#include "engine/window/mesh_drawable.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

// Placeholders keep a sliver of thickness along a flat axis so that their
// lighting stays defined.
constexpr float kMinPlaceholderSize = 0.01f;

}  // namespace

bool ResolveMesh(const Mesh& mesh, MeshDrawable& out) {
  out = {};
  if (mesh.empty()) return false;
  if (mesh.geometry) {
    out.geometry = mesh.geometry;
    return true;
  }
  static constexpr std::pair<std::string_view, MeshShape> kShapes[] = {
      {"Cube", MeshShape::Box},          {"Box", MeshShape::Box},
      {"Sphere", MeshShape::Sphere},     {"Capsule", MeshShape::Capsule},
      {"Cylinder", MeshShape::Cylinder}, {"Plane", MeshShape::Plane},
      {"Quad", MeshShape::Quad},
  };
  for (const auto& [name, shape] : kShapes) {
    // The match is exact and case-sensitive: "cube" falls through to a placeholder.
    if (mesh.name == name) {
      out.shape = shape;
      return true;
    }
  }
  out.placeholder = true;
  out.kind = ClassifyPlaceholder(mesh.name);
  Vec3 size = glm::max(mesh.bounds.size(), Vec3(kMinPlaceholderSize));
  // Scales the unit box first, then moves it to the centre; bounds of 2 x 0 x 4 become 2 x 0.01 x
  // 4.
  out.local = glm::scale(glm::translate(Mat4(1.0f), mesh.bounds.center), size);
  return true;
}

}  // namespace engine
