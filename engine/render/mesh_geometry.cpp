/*
 * Validates triangle data and wraps it with its normals and optional colours. Make runs the checks
 * first and, on a fault, logs the reason and returns null; otherwise it measures the bounds and
 * takes over the arrays. The triangles themselves stay shared with the caller, not copied.
 */
#include "engine/render/mesh_geometry.h"

#include <cmath>

#include "engine/core/log.h"

namespace engine {
namespace {

bool Finite(const Vec3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Returns the first fault found, or an empty string when there is none.
std::string Fault(const MeshData* triangles, const std::vector<Vec3>& normals,
                  const std::vector<Color>& colors) {
  if (!triangles) return "it has no triangles";
  const std::size_t n = triangles->vertices.size();
  if (triangles->indices.empty() || triangles->indices.size() % 3 != 0)
    return "index count " + std::to_string(triangles->indices.size()) +
           " is not a positive multiple of 3";
  for (std::uint32_t i : triangles->indices) {
    // With 4 vertices, index 3 passes and 4 is refused. As there are at least three indices by
    // now, passing this loop also proves that a vertex exists, which Make relies on for front().
    if (i >= n)
      return "index " + std::to_string(i) + " is past the " + std::to_string(n) + " vertices";
  }
  for (const Vec3& p : triangles->vertices) {
    if (!Finite(p)) return "a position is not finite";
  }
  if (normals.size() != n)
    return std::to_string(normals.size()) + " normals for " + std::to_string(n) + " vertices";
  for (const Vec3& v : normals) {
    if (!Finite(v)) return "a normal is not finite";
  }
  // Colours may be left out altogether, but a partial list is refused.
  if (!colors.empty() && colors.size() != n)
    return std::to_string(colors.size()) + " colours for " + std::to_string(n) + " vertices";
  return {};
}

}  // namespace

std::shared_ptr<const MeshGeometry> MeshGeometry::Make(std::string_view name,
                                                       std::shared_ptr<const MeshData> triangles,
                                                       std::vector<Vec3> normals,
                                                       std::vector<Color> colors) {
  if (std::string why = Fault(triangles.get(), normals, colors); !why.empty()) {
    Log::Error("Render", "mesh {} refused its geometry: {}", name, why);
    return nullptr;
  }
  std::shared_ptr<MeshGeometry> g(new MeshGeometry());
  // Starts from a real vertex, not zero, so the box is not stretched to the origin: x values 2 and
  // 5 give 2 to 5.
  Vec3 lo = triangles->vertices.front();
  Vec3 hi = lo;
  for (const Vec3& p : triangles->vertices) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  g->bounds_ = Bounds::FromMinMax(lo, hi);
  // Moved after the loop, which still reads the vertices through this pointer.
  g->triangles_ = std::move(triangles);
  g->normals_ = std::move(normals);
  g->colors_ = std::move(colors);
  return g;
}

}  // namespace engine
