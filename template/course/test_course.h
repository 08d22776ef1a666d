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
//   ledge block   4 x 1 x 4 at (30, 0.5, 0): a bot walking off its top
//                 stands on a ledge
//   bot route     a waypoint graph along x = 20: W0 (20, 0, -10) -> W1
//                 (20, 0, 0) -> W2a (17, 0, 8) or W2b (23, 0, 8) -> W3
//                 (20, 0, 15) -> W4 (20, 0, 24), the end; a 1-unit hurdle
//                 (8 x 1 x 0.5) crosses it at z = 18.25
//   checkpoints   trigger volumes 8 x 3 x 2 tagged "Checkpoint" at W0, W1,
//                 W3 and W4 (checkpoint 0 is the start); W0, W1, W3, W4 are
//                 their bot waypoints
// Every piece has a cube mesh and a named material ("Course..."), so the
// window shows it.

#include <vector>

#include "engine/core/runtime.h"
#include "engine/math/math.h"
#include "engine/motor/kinematic_mover.h"
#include "engine/physics/layers.h"
#include "engine/physics/primitive_colliders.h"
#include "template/parkour/checkpoint_trigger.h"
#include "template/waypoints/waypoint.h"

namespace tmpl {

inline constexpr int kTrussLayer = 8;
inline constexpr const char* kTrussLayerName = "Truss";
// The course scene puts its player and bots here, so that camera casts can
// look past them.
inline constexpr int kCharacterLayer = 9;
inline constexpr const char* kCharacterLayerName = "Character";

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
  engine::BoxCollider* ledgeBlock = nullptr;
  engine::BoxCollider* hurdle = nullptr;
  // W0, W1, W2a, W2b, W3, W4.
  std::vector<Waypoint*> waypoints;
  // In course order; checkpointWaypoints[i] is checkpoint i's bot node.
  std::vector<engine::GameObject*> checkpoints;
  std::vector<Waypoint*> checkpointWaypoints;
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
