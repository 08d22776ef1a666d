/*
 * Measures a path by summing the straight distances between neighbouring corners; fewer than two
 * points give zero.
 */
#include "engine/nav/nav_types.h"

namespace engine {

float PolylineLength(const std::vector<Vec3>& points) {
  float length = 0.0f;
  for (std::size_t i = 1; i < points.size(); ++i) length += Distance(points[i - 1], points[i]);
  return length;
}

float NavMeshPath::Length() const {
  return PolylineLength(corners_);
}

}  // namespace engine
