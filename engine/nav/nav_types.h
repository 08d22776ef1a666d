#pragma once
// Plain results of the navigation queries: a sampled point, a path with its
// corners, and the area mask the queries take.

#include <vector>

#include "engine/math/math.h"

namespace engine {

// Every area of the mesh. The baked mesh has one walkable area, so any
// non-zero mask finds it; a mask of 0 finds nothing.
inline constexpr int kAllAreas = -1;

// The nearest walkable point found by a sample.
struct NavMeshHit {
  Vec3 position{0.0f};
  float distance = 0.0f;  // metres from the sampled point
};

enum class NavMeshPathStatus {
  PathComplete,  // reaches the goal
  PathPartial,   // the goal cannot be reached; ends at the nearest reachable point
  PathInvalid,   // no path (no mesh, start off the mesh, bad input)
};

// A path as its corners: the start, every turn, the end.
class NavMeshPath {
 public:
  NavMeshPathStatus status() const { return status_; }
  const std::vector<Vec3>& corners() const { return corners_; }
  // Length along the corners.
  float Length() const;
  void ClearCorners() {
    corners_.clear();
    status_ = NavMeshPathStatus::PathInvalid;
  }

  // Written by the queries.
  void Set(NavMeshPathStatus status, std::vector<Vec3> corners) {
    status_ = status;
    corners_ = std::move(corners);
  }

 private:
  NavMeshPathStatus status_ = NavMeshPathStatus::PathInvalid;
  std::vector<Vec3> corners_;
};

// Length along a polyline.
float PolylineLength(const std::vector<Vec3>& points);

}  // namespace engine
