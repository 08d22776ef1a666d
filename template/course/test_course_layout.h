#pragma once
// The test course as data (data/template/test_course.json): its pieces, the
// bot route, the checkpoints in order, where the player starts and the
// height below which a character dies.
//
//   piece kinds   solid         a box to stand on or walk into
//                 truss         a box on the truss layer (climbable)
//                 ramp          a slope from `start` rising by `degrees`
//                               toward +x (direction 1) or -x (-1)
//                 kill          a box tagged with the kill tag
//                 instantDeath  a box tagged "InstantDeath"
//                 platform      a box sliding between position and `to`
//                 jetpackPad    a trigger that fills a jetpack's tank
//                 goal          a trigger that ends the course
//   route         named waypoints with their successors; `raceNext` links
//                 are added only when the course is raced (the bots' way
//                 past the last checkpoint's node), so the route's end stays
//                 the end for everything else
//   checkpoints   trigger volumes `height` above their bot node
//
// LoadTestCourseLayout reads the file through DataAssets; a missing or
// malformed file logs an error naming the file and the field and gives the
// built-in minimal course (ground, a start checkpoint, a goal).

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/math.h"

namespace tmpl {

inline constexpr const char* kTestCourseLayoutPath = "template/test_course.json";

enum class CoursePieceKind { Solid, Truss, Ramp, Kill, InstantDeath, Platform, JetpackPad, Goal };

struct CoursePiece {
  std::string name;
  CoursePieceKind kind = CoursePieceKind::Solid;
  // What the piece is for the eye: picks its material ("Course" + role)
  // and colour; empty: the kind's.
  std::string role;
  engine::Vec3 position{0.0f};  // centre (a ramp: its start on the ground)
  engine::Vec3 size{1.0f};      // units (a ramp: length x 1 x width)
  // Ramps.
  float degrees = 0.0f;
  float direction = 1.0f;
  // Platforms: the far end and the speed in units per second.
  engine::Vec3 to{0.0f};
  float speed = 2.0f;
};

struct CourseWaypoint {
  std::string name;
  engine::Vec3 position{0.0f};
  std::vector<std::string> next;
  std::vector<std::string> raceNext;
};

struct CourseCheckpoint {
  std::string waypoint;  // its bot node, by name
  engine::Vec3 size{8.0f, 3.0f, 2.0f};
  float height = 1.5f;  // of the volume's centre above the node
};

struct TestCourseLayout {
  engine::Vec3 start{0.0f};
  // Characters below this height die as in a fall (units).
  float killHeight = -10.0f;
  std::vector<CoursePiece> pieces;
  std::vector<CourseWaypoint> route;
  std::vector<CourseCheckpoint> checkpoints;
};

void from_json(const nlohmann::json& j, CoursePiece& piece);
void from_json(const nlohmann::json& j, CourseWaypoint& waypoint);
void from_json(const nlohmann::json& j, CourseCheckpoint& checkpoint);
void from_json(const nlohmann::json& j, TestCourseLayout& layout);

// Ground, one checkpoint at the start and a goal ahead of it.
TestCourseLayout BuiltInTestCourseLayout();

// The layout of kTestCourseLayoutPath, else (logged) the built-in one.
const TestCourseLayout& LoadTestCourseLayout();

}  // namespace tmpl
