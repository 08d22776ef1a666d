#pragma once
// The template's test course, built from its layout
// (test_course_layout.h, data/template/test_course.json): the fixture of the
// template's tests and benchmarks, and a scene the hub can load.
//
//   ground        80 x 80, its top at y = 0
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
//                 (8 x 1 x 0.5) crosses it at z = 18.25. W5 (20, 0, 50)
//                 lies past the jump gap; only a race links W4 to it
//   the lane on   a kill-tagged bar (8 x 1 x 0.5) across x = 20 at z = 34,
//                 a jetpack pad before the ground ends at z = 40, a 4-unit
//                 jump gap, an island (z 44 to 60) with the goal at z = 58
//   checkpoints   trigger volumes 8 x 3 x 2 tagged "Checkpoint" at W0, W1,
//                 W3, W4 and W5 (checkpoint 0 is the start)
//   kill height   y = -10: below it a racer dies as in a fall
// Every piece has a cube mesh and a named material ("Course..."), so the
// window shows it.

#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/math/math.h"
#include "engine/motor/kinematic_mover.h"
#include "engine/physics/layers.h"
#include "engine/physics/primitive_colliders.h"
#include "template/course/test_course_layout.h"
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

// Fills the jetpack tank of a character that enters it.
class JetpackPad : public engine::Component {
 public:
  void OnTriggerEnter(engine::Collider& other) override;
};

// The end of the course: the first time the runner enters it, a `game goal`
// line goes to the session trace and OnReached is raised.
class CourseGoal : public engine::Component {
 public:
  void OnTriggerEnter(engine::Collider& other) override;
  bool reached() const { return reached_; }

  engine::Ref<engine::GameObject> runner;
  engine::Event<> OnReached;

 private:
  bool reached_ = false;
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
  engine::BoxCollider* laneKillBlock = nullptr;
  engine::BoxCollider* jetpackPad = nullptr;
  engine::BoxCollider* island = nullptr;
  CourseGoal* goal = nullptr;  // on a trigger
  // The route in layout order: W0, W1, W2a, W2b, W3, W4, W5.
  std::vector<Waypoint*> waypoints;
  // In course order; checkpointWaypoints[i] is checkpoint i's bot node.
  std::vector<engine::GameObject*> checkpoints;
  std::vector<Waypoint*> checkpointWaypoints;
  engine::LayerMask trussLayer = engine::LayerBit(kTrussLayer);
  // Where the layout puts the player, and the height below which racers die.
  engine::Vec3 start{0.0f};
  float killHeight = -10.0f;

  static constexpr engine::Vec3 kSpawn{0.0f, 0.0f, 0.0f};
  static constexpr float kTrussFrontZ = 7.0f;
  static constexpr float kTrussTopY = 6.0f;
  static constexpr float kGentleSlopeDegrees = 30.0f;
  static constexpr float kSteepSlopeDegrees = 70.0f;
};

struct TestCourseBuild {
  // Adds the layout's raceNext links (a checkpoint race's bots run on past
  // the route's end).
  bool race = false;
};

// Builds the course in the runtime's active scene and names the truss layer:
// from the data file's layout (see LoadTestCourseLayout) or the one given.
TestCourse BuildTestCourse(engine::Runtime& runtime, TestCourseBuild build = {});
TestCourse BuildTestCourse(engine::Runtime& runtime, const TestCourseLayout& layout,
                           TestCourseBuild build = {});

}  // namespace tmpl
