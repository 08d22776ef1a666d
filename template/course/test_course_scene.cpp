/*
 * Assembles the raced course as a scene: the course itself, cameras, the player with controls and
 * shield, three bots and the checkpoint manager. The order follows what each step needs from the
 * one before. The course supplies the start and the first waypoint, the main camera must exist
 * before the player's options point to it, and the manager comes after the racers because it takes
 * the participants of all of them. Registration hands BuildScene to the scene registry as a
 * callback.
 */
#include "template/course/test_course_scene.h"

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/input/on_screen_joystick.h"
#include "template/course/course_camera.h"
#include "template/course/course_controls.h"
#include "template/course/course_feedback.h"
#include "template/course/template_bot.h"
#include "template/course/template_character.h"
#include "template/course/test_course.h"
#include "template/parkour/parkour_checkpoint_manager.h"
#include "template/shield/shield_component.h"

namespace tmpl {
namespace {

// Makes a racer of the course: it dies below the kill height, and its body
// falls over while it lies dead.
void JoinRace(const TemplateCharacter& c, const TestCourse& course) {
  // The height comes from the layout, so changing the course data moves it for the player and the
  // bots alike.
  c.deathEvent->KillHeight = course.killHeight;
  DropBodyOnDeath(*c.parkourDeath, c.meshRoot);
}

void BuildScene(engine::Scene& scene) {
  engine::Runtime& runtime = scene.runtime();
  // With race set, the layout's raceNext links are added, which gives the bots a way on from the
  // route's end.
  const TestCourse course = BuildTestCourse(runtime, TestCourseBuild{.race = true});

  engine::GameObject& cameraObject = BuildCourseMainCamera(runtime);

  TemplateCharacterOptions options;
  options.position = course.start;
  options.jetpack = true;
  options.trussLayer = course.trussLayer;
  options.camera = &cameraObject;
  options.parkour = true;
  const TemplateCharacter player = SpawnTemplateCharacter(runtime, options);
  player.object->SetLayer(kCharacterLayer);
  // Each checkpoint gets its own shade, which refers to the player; the bots get none, so they
  // have to be spawned neither before nor after this loop.
  for (engine::GameObject* checkpoint : course.checkpoints) {
    checkpoint->AddComponent<CheckpointShade>().player =
        engine::Ref<engine::GameObject>(player.object);
  }
  JoinRace(player, course);

  BuildCourseFollowCamera(runtime, *player.object);

  std::vector<CheckpointParticipant*> bots;
  runtime.Build([&] {
    BuildCourseControls(runtime, *player.playerBrain);
    runtime.CreateGameObject("CourseKeys").AddComponent<CourseKeys>().brain =
        engine::Ref<PlayerInputBrain>(player.playerBrain);
    runtime.CreateGameObject("Shield").AddComponent<ShieldComponent>();
  });

  // Bots racing along the route; past its end they run on toward the
  // island, into the kill bar across the lane.
  for (int i = 0; i < 3; ++i) {
    TemplateBotOptions bot;
    bot.name = "Bot" + std::to_string(i);
    // Three abreast, 2 units apart and 2 units behind the first waypoint: i = 0, 1, 2 give x
    // offsets of -2, 0 and 2. For W0 at (20, 0, -10) that is x = 18, 20 and 22 at z = -12. The
    // route needs at least one waypoint for front().
    bot.position = course.waypoints.front()->position() +
                   engine::Vec3(-2.0f + 2.0f * static_cast<float>(i), 0.0f, -2.0f);
    bot.trussLayer = course.trussLayer;
    bot.startWaypoint = course.waypoints.front();
    bot.parkour = true;
    const TemplateBot spawned = SpawnTemplateBot(runtime, bot);
    spawned.character.object->SetLayer(kCharacterLayer);
    JoinRace(spawned.character, course);
    bots.push_back(spawned.character.participant);
  }

  runtime.Build([&] {
    runtime.CreateGameObject("Checkpoints")
        .AddComponentWith<Parkour_CheckpointManager>([&](Parkour_CheckpointManager& m) {
          // The two lists run in parallel: entry i of Waypoints is the bot node of entry i of
          // Checkpoints, so both must be filled in course order.
          for (engine::GameObject* c : course.checkpoints) m.Checkpoints.emplace_back(c);
          for (Waypoint* w : course.checkpointWaypoints) m.Waypoints.emplace_back(w);
          m.m_player = engine::Ref<CheckpointParticipant>(player.participant);
          for (CheckpointParticipant* b : bots) m.m_bots.emplace_back(b);
        });
    // A layout without a goal piece leaves this pointer null; the feedback is then built with a
    // null goal.
    if (course.goal) course.goal->runner = engine::Ref<engine::GameObject>(player.object);
    BuildCourseFeedback(runtime, *player.participant, course.goal);
  });
}

}  // namespace

void RegisterTestCourseScene() {
  engine::SceneRegistry::Register(std::string(kTestCourseSceneName), kTestCourseBuildIndex,
                                  BuildScene);
}

}  // namespace tmpl
