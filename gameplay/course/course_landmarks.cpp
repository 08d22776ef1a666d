// Labels over the course's landmarks, so that a person finds the way: the
// route's waypoints, the truss tower, the kill pieces and the goal.

#include "engine/core/game_object.h"
#include "engine/math/color.h"
#include "gameplay/course/course_build.h"
#include "gameplay/course/course_labels.h"

namespace gameplay {
namespace {

engine::Vec3 Above(const engine::Component* piece, float height) {
  return piece->transform().position() + engine::Vec3(0.0f, height, 0.0f);
}

}  // namespace

void BuildCourseLandmarks(CourseBuild& build) {
  const tmpl::TestCourse& course = build.course;
  engine::Runtime& runtime = build.runtime;
  const engine::Color white = engine::Color::White();
  for (const tmpl::Waypoint* w : course.waypoints) {
    AddCourseLabel(runtime, w->gameObject().name(), Above(w, 3.2f), white);
  }
  if (!course.trussBoxes.empty()) {
    AddCourseLabel(runtime, "Truss tower", Above(course.trussBoxes.back(), 2.0f), white);
  }
  const engine::Color danger{1.0f, 0.4f, 0.35f, 1.0f};
  if (course.killBlock) AddCourseLabel(runtime, "Kill", Above(course.killBlock, 1.8f), danger);
  if (course.laneKillBlock) {
    AddCourseLabel(runtime, "Kill bar", Above(course.laneKillBlock, 1.5f), danger);
  }
  if (course.goal) {
    AddCourseLabel(runtime, "Goal", Above(course.goal, 3.0f), engine::Color{1.0f, 0.9f, 0.3f, 1.0f});
  }
}

}  // namespace gameplay
