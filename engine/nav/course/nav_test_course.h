#pragma once
// The navigation test course: 100 x 100 m of ground with walls and pillars,
// a platform 3 m high reached by two 30-degree ramps, and a pool with an
// island that no path reaches. Every piece is a box collider with a box
// drawn over it, so the course bakes and draws without further data.
// Used by the NavTestCourse scene and the navigation benchmarks.

#include <vector>

#include "engine/math/math.h"

namespace engine {

class NavMeshSurface;
class Runtime;

struct NavTestCourse {
  static constexpr float kSize = 100.0f;       // m along each side
  static constexpr float kWallHeight = 3.0f;   // m
  static constexpr float kPlatformHeight = 3.0f;
  static constexpr float kRampDegrees = 30.0f;

  NavMeshSurface* surface = nullptr;  // not baked yet
  Vec3 targetStart{0.0f};
  Vec3 islandCentre{0.0f};
  Vec3 platformCentre{0.0f};   // on its top
  std::vector<Vec3> rampMiddles;  // a point on each ramp's surface
  std::vector<Vec3> chaserStarts;  // twenty places in the south
};

// Builds the course's objects (and its surface, unbaked) in the active scene.
NavTestCourse BuildNavTestCourse(Runtime& runtime);

}  // namespace engine
