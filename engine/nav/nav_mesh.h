#pragma once
// Queries on the current runtime's nav mesh. Before any bake (or after the
// baking surface is gone) a sample finds nothing and a path is invalid.
// Points that are not finite are refused with a log line.

#include <optional>
#include <vector>

#include "engine/math/math.h"
#include "engine/nav/nav_types.h"

namespace engine {

class NavMesh {
 public:
  // The nearest walkable point within maxDistance of point, or none.
  static std::optional<NavMeshHit> SamplePosition(const Vec3& point, float maxDistance,
                                                  int areaMask = kAllAreas);
  // The path between two points on the mesh (each end within about an
  // agent's size of it), with its corners: complete, partial (the goal is
  // not reachable: it ends at the nearest reachable point) or invalid (no
  // mesh, an end off the mesh; no corners).
  static NavMeshPathStatus CalculatePath(const Vec3& from, const Vec3& to, int areaMask,
                                         NavMeshPath& path);
  static bool HasMesh();
  // The baked surface as triangles, three points each (the window draws it).
  static std::vector<Vec3> Triangles();
};

}  // namespace engine
