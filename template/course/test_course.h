#pragma once
// A small course built in code for the character template: the fixture of
// the template's tests and benchmarks, and a scene the hub can load.
//
//   ground        80 x 80, its top at y = 0; characters start at the origin
//   truss tower   two 2 x 3 x 2 boxes on the "Truss" layer stacked at
//                 (0, 0, 8): the front face at z = 7, the top at y = 6
//   gentle slope  30 degrees, rising toward +x from x = 6 (stable ground)
//   steep slope   70 degrees, rising toward -x from x = -6 (beyond the
//                 motor's 60-degree stable slope: the character slides)
//   kill block    2 x 2 x 1 at (0, 1, -8), tagged with the kill tag
//   instant-death block  the same at (6, 1, -8), tagged "InstantDeath"
//   platform      4 x 0.5 x 4 kinematic mover sliding along x between
//                 (-12, 0.25, -20) and (12, 0.25, -20) at 2 units/s
// Every piece has a cube mesh and a named material ("Course..."), so the
// window shows it.

#include <vector>

#include "engine/core/runtime.h"
#include "engine/math/math.h"
#include "engine/motor/kinematic_mover.h"
#include "engine/physics/layers.h"
#include "engine/physics/primitive_colliders.h"

namespace tmpl {

inline constexpr int kTrussLayer = 8;
inline constexpr const char* kTrussLayerName = "Truss";

// Moves its platform back and forth between two points at a constant speed.
class PingPongPlatform : public engine::Component, public engine::IMoverController {
 public:
  void Awake() override;
  void UpdateMovement(engine::Vec3& goalPosition, engine::Quat& goalRotation,
                      float deltaTime) override;

  engine::Vec3 from{0.0f};
  engine::Vec3 to{0.0f};
  float speed = 2.0f;

 private:
  bool towardTo_ = true;
};

struct TestCourse {
  engine::BoxCollider* ground = nullptr;
  std::vector<engine::BoxCollider*> trussBoxes;  // bottom first
  engine::BoxCollider* gentleSlope = nullptr;
  engine::BoxCollider* steepSlope = nullptr;
  engine::BoxCollider* killBlock = nullptr;
  engine::BoxCollider* instantDeathBlock = nullptr;
  engine::KinematicMover* platform = nullptr;
  engine::LayerMask trussLayer = engine::LayerBit(kTrussLayer);

  static constexpr engine::Vec3 kSpawn{0.0f, 0.0f, 0.0f};
  static constexpr float kTrussFrontZ = 7.0f;
  static constexpr float kTrussTopY = 6.0f;
  static constexpr float kGentleSlopeDegrees = 30.0f;
  static constexpr float kSteepSlopeDegrees = 70.0f;
};

// Builds the course in the runtime's active scene and names the truss layer.
TestCourse BuildTestCourse(engine::Runtime& runtime);

}  // namespace tmpl
