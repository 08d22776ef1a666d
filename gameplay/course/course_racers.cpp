// Two racing bots on the route: template bots under the standard wiring
// (they die on the kill pieces) with a racing-bot component each, listed as
// the `ais` of the course's map controller ("Map"). Past W4 they run on
// toward the island, into the kill bar; when a racer's death is over, or
// when it falls below the course's kill height, it starts again at W0.

#include <string>

#include "engine/core/game_object.h"
#include "gameplay/bots/pelmo_bot_ai.h"
#include "gameplay/course/course_build.h"
#include "gameplay/course/course_labels.h"
#include "gameplay/map/base_map_controller.h"
#include "template/course/role_colors.h"
#include "template/course/template_bot.h"

namespace gameplay {
namespace {

class CourseRacer : public Pelmo_BotAI {
 public:
  void Update() override {
    if (motor && motor->transientPosition().y < killHeight) OnDeath();
  }
  void OnDeath() override {
    const engine::GameObject* at = RespawnPoint.Get();
    if (!at || !motor) return;
    motor->SetPosition(at->transform().position());
    if (path && ai) {
      ai->ChangeState(path.Get());
      path->SetWaypoint(start.Get());
    }
  }

  engine::Ref<engine::CharacterMotor> motor;
  engine::Ref<tmpl::AIStateController> ai;
  engine::Ref<tmpl::FollowWaypointsAIState> path;
  engine::Ref<tmpl::Waypoint> start;
  float killHeight = -10.0f;
};

}  // namespace

void BuildCourseRacers(CourseBuild& build) {
  const tmpl::TestCourse& course = build.course;
  tmpl::Waypoint* w0 = course.waypoints.front();
  auto& map = build.runtime.CreateGameObject("Map").AddComponent<BaseMapController>();
  for (int i = 0; i < 2; ++i) {
    tmpl::TemplateBotOptions options;
    options.name = "Racer" + std::to_string(i + 1);
    options.position = w0->position() + engine::Vec3(-1.5f + 3.0f * static_cast<float>(i), 0.0f, -3.0f);
    options.trussLayer = course.trussLayer;
    options.startWaypoint = w0;
    const tmpl::TemplateBot bot = tmpl::SpawnTemplateBot(build.runtime, options);
    engine::GameObject& go = *bot.character.object;
    go.SetLayer(tmpl::kCharacterLayer);
    auto& racer = go.AddComponentWith<CourseRacer>([&](CourseRacer& r) {
      r.stateMachine = engine::Ref<tmpl::CharacterStateSetup>(bot.character.setup);
      r.RespawnPoint = engine::Ref<engine::GameObject>(&w0->gameObject());
      r.motor = engine::Ref<engine::CharacterMotor>(bot.character.motor);
      r.ai = engine::Ref<tmpl::AIStateController>(bot.ai);
      r.path = engine::Ref<tmpl::FollowWaypointsAIState>(bot.followWaypoints);
      r.start = engine::Ref<tmpl::Waypoint>(w0);
      r.killHeight = course.killHeight;
    });
    map.ais.emplace_back(&racer);
    AddCourseLabel(build.runtime, "Racer " + std::to_string(i + 1), {0.0f, 2.6f, 0.0f},
                   tmpl::RoleColors::kBot, &go.transform());
  }
}

}  // namespace gameplay
