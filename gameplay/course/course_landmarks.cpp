// Labels over the course's landmarks, so that a person finds the way: the
// route's waypoints, the truss tower, the kill pieces and the goal.

#include <string>

#include "engine/core/game_object.h"
#include "engine/math/color.h"
#include "engine/render/world_text.h"
#include "gameplay/course/course_build.h"

namespace gameplay {
namespace {

void Label(engine::Runtime& runtime, const std::string& text, const engine::Vec3& at,
           const engine::Color& color) {
  engine::GameObject& go = runtime.CreateGameObject("Label " + text);
  go.transform().SetPosition(at);
  auto& label = go.AddComponent<engine::WorldText>();
  label.SetText(text);
  label.SetColor(color);
  label.SetFontSize(40);
  label.SetCharacterSize(0.1f);
}

engine::Vec3 Above(const engine::BoxCollider* box, float height) {
  return box->transform().position() + engine::Vec3(0.0f, height, 0.0f);
}

}  // namespace

void BuildCourseLandmarks(CourseBuild& build) {
  const tmpl::TestCourse& course = build.course;
  const engine::Color white = engine::Color::White();
  for (const tmpl::Waypoint* w : course.waypoints) {
    Label(build.runtime, w->gameObject().name(), w->position() + engine::Vec3(0.0f, 3.2f, 0.0f),
          white);
  }
  if (!course.trussBoxes.empty()) {
    Label(build.runtime, "Truss tower", Above(course.trussBoxes.back(), 2.0f), white);
  }
  const engine::Color danger{1.0f, 0.4f, 0.35f, 1.0f};
  if (course.killBlock) Label(build.runtime, "Kill", Above(course.killBlock, 1.8f), danger);
  if (course.laneKillBlock)
    Label(build.runtime, "Kill bar", Above(course.laneKillBlock, 1.5f), danger);
  if (course.goal) {
    Label(build.runtime, "Goal",
          course.goal->transform().position() + engine::Vec3(0.0f, 3.0f, 0.0f),
          engine::Color{1.0f, 0.9f, 0.3f, 1.0f});
  }
}

}  // namespace gameplay
