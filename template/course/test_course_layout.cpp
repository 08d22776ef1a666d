/*
 * Reads the course's JSON into a TestCourseLayout and falls back to a small built-in layout when
 * that fails. LoadTestCourseLayout is the way in for callers; the layout's from_json reads the
 * lists of pieces, waypoints and checkpoints through the overloads for their elements. Bad data is
 * reported by throwing a DataError that carries the JSON and the field at fault. Names are checked
 * against each other last, once the whole route is known.
 */
#include "template/course/test_course_layout.h"

#include <array>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/data/data_assets.h"
#include "engine/data/json_fields.h"

namespace tmpl {
namespace {

// The array's length is part of its type, so a new piece kind needs a row here and a larger count.
constexpr std::array<std::pair<std::string_view, CoursePieceKind>, 8> kKinds{{
    {"solid", CoursePieceKind::Solid},
    {"truss", CoursePieceKind::Truss},
    {"ramp", CoursePieceKind::Ramp},
    {"kill", CoursePieceKind::Kill},
    {"instantDeath", CoursePieceKind::InstantDeath},
    {"platform", CoursePieceKind::Platform},
    {"jetpackPad", CoursePieceKind::JetpackPad},
    {"goal", CoursePieceKind::Goal},
}};

// Compares the text with each row of kKinds, case included: "kill" gives Kill, while "Kill"
// matches no row and throws.
CoursePieceKind ReadKind(const nlohmann::json& j) {
  std::string kind;
  engine::ReadField(j, "kind", kind);
  for (const auto& [name, value] : kKinds) {
    if (name == kind) return value;
  }
  throw engine::DataError(j, "kind", "unknown piece kind \"" + kind + "\"");
}

}  // namespace

void from_json(const nlohmann::json& j, CoursePiece& piece) {
  engine::ReadField(j, "name", piece.name);
  piece.kind = ReadKind(j);
  engine::ReadOptional(j, "role", piece.role, std::string());
  engine::ReadField(j, "position", piece.position);
  engine::ReadOptional(j, "size", piece.size, engine::Vec3(1.0f));
  // The kind must be read before this point, since it decides which further fields are read. A
  // ramp has to give its degrees and a platform its far end; for other kinds these fields are not
  // read at all.
  if (piece.kind == CoursePieceKind::Ramp) {
    engine::ReadField(j, "degrees", piece.degrees);
    engine::ReadOptional(j, "direction", piece.direction, 1.0f);
  }
  if (piece.kind == CoursePieceKind::Platform) {
    engine::ReadField(j, "to", piece.to);
    engine::ReadOptional(j, "speed", piece.speed, 2.0f);
  }
}

void from_json(const nlohmann::json& j, CourseWaypoint& waypoint) {
  engine::ReadField(j, "name", waypoint.name);
  engine::ReadField(j, "position", waypoint.position);
  engine::ReadOptional(j, "next", waypoint.next, std::vector<std::string>());
  engine::ReadOptional(j, "raceNext", waypoint.raceNext, std::vector<std::string>());
}

void from_json(const nlohmann::json& j, CourseCheckpoint& checkpoint) {
  engine::ReadField(j, "waypoint", checkpoint.waypoint);
  engine::ReadOptional(j, "size", checkpoint.size, engine::Vec3(8.0f, 3.0f, 2.0f));
  // With the defaults, a node at y = 0 gets a volume 3 high centred at 1.5, which spans y 0 to 3
  // and so stands on the ground.
  engine::ReadOptional(j, "height", checkpoint.height, 1.5f);
}

void from_json(const nlohmann::json& j, TestCourseLayout& layout) {
  engine::ReadField(j, "start", layout.start);
  engine::ReadOptional(j, "killHeight", layout.killHeight, -10.0f);
  engine::ReadField(j, "pieces", layout.pieces);
  engine::ReadField(j, "route", layout.route);
  engine::ReadField(j, "checkpoints", layout.checkpoints);
  // Names that point nowhere would build a course with holes in its race.
  auto known = [&](const std::string& name) {
    // Runs after the whole route is read, because a waypoint may link to one listed after it.
    for (const CourseWaypoint& w : layout.route) {
      if (w.name == name) return true;
    }
    return false;
  };
  for (const CourseWaypoint& w : layout.route) {
    // The race links are checked too, so a bad name in them shows up even when the course is not
    // raced.
    for (const auto* links : {&w.next, &w.raceNext}) {
      for (const std::string& n : *links) {
        if (!known(n)) throw engine::DataError(j, "route", "unknown waypoint \"" + n + "\"");
      }
    }
  }
  for (const CourseCheckpoint& c : layout.checkpoints) {
    if (!known(c.waypoint)) {
      throw engine::DataError(j, "checkpoints", "unknown waypoint \"" + c.waypoint + "\"");
    }
  }
}

// The ground's centre at -0.5 with a height of 1 puts its top at y = 0. The start at z = -2 lies
// just before checkpoint 0, which is 2 deep around z = 0 and so spans -1 to 1.
TestCourseLayout BuiltInTestCourseLayout() {
  TestCourseLayout layout;
  layout.start = {0.0f, 0.0f, -2.0f};
  CoursePiece ground;
  ground.name = "Ground";
  ground.role = "ground";
  ground.position = {0.0f, -0.5f, 0.0f};
  ground.size = {80.0f, 1.0f, 80.0f};
  CoursePiece goal;
  goal.name = "Goal";
  goal.kind = CoursePieceKind::Goal;
  goal.position = {0.0f, 1.5f, 20.0f};
  goal.size = {8.0f, 3.0f, 2.0f};
  layout.pieces = {ground, goal};
  layout.route = {{"W0", {0.0f, 0.0f, 0.0f}, {}, {}}};
  layout.checkpoints = {{"W0", {8.0f, 3.0f, 2.0f}, 1.5f}};
  return layout;
}

const TestCourseLayout& LoadTestCourseLayout() {
  if (const TestCourseLayout* layout = engine::DataAssets::Load<TestCourseLayout>(kTestCourseLayoutPath)) {
    return *layout;
  }
  engine::Log::Error("TestCourse", "{} did not load: the built-in minimal course is used",
                     kTestCourseLayoutPath);
  // Built on the first failed load and kept until the program ends, so the returned reference
  // stays valid for callers.
  static const TestCourseLayout builtIn = BuiltInTestCourseLayout();
  return builtIn;
}

}  // namespace tmpl
