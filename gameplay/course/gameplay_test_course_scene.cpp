/*
 * Builds the gameplay test course and registers it as a scene. BuildScene lays out the course and
 * its camera, spawns the player, then makes the controls, the HUD and the popup canvas. These go,
 * with a checkpoint manager that is still inactive, into one CourseBuild, which is handed to each
 * section in turn. The manager is switched on last, along with the goal's runner and the feedback.
 * The order matters, since later stages use the objects of earlier ones.
 */
#include "gameplay/course/gameplay_test_course_scene.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "frame/constants/game_constants.h"
#include "frame/popup/ui_build.h"
#include "frame/popup/ui_controller.h"
#include "gameplay/course/course_build.h"
#include "gameplay/course/course_help.h"
#include "gameplay/course/course_sections.h"
#include "template/course/course_camera.h"
#include "template/course/course_controls.h"
#include "template/course/course_feedback.h"
#include "template/course/template_character.h"
#include "template/course/test_course.h"
#include "template/parkour/parkour_checkpoint_manager.h"
#include "template/shield/shield_component.h"

namespace gameplay {
namespace {

// Under the on-screen controls (5) and over them.
constexpr int kHudSortingOrder = 4;
constexpr int kPopupSortingOrder = 20;

void BuildScene(engine::Scene& scene) {
  engine::Runtime& runtime = scene.runtime();
  const tmpl::TestCourse course = tmpl::BuildTestCourse(runtime, tmpl::TestCourseBuild{.race = true});
  engine::GameObject& mainCamera = tmpl::BuildCourseMainCamera(runtime);

  tmpl::TemplateCharacterOptions options;
  options.position = course.start;
  options.jetpack = true;
  options.trussLayer = course.trussLayer;
  options.camera = &mainCamera;
  options.parkour = true;
  // Its deaths and its state wiring are the "player" section's.
  options.standardWiring = false;
  const tmpl::TemplateCharacter player = tmpl::SpawnTemplateCharacter(runtime, options);
  player.object->SetLayer(tmpl::kCharacterLayer);
  player.object->SetTag(std::string(frame::GameConstants::PlayerTag));
  // Comes after the spawn because each checkpoint's shade holds a reference to the player.
  for (engine::GameObject* checkpoint : course.checkpoints) {
    checkpoint->AddComponent<tmpl::CheckpointShade>().player =
        engine::Ref<engine::GameObject>(player.object);
  }
  engine::VirtualCamera& followCamera = tmpl::BuildCourseFollowCamera(runtime, *player.object);

  tmpl::CourseControls controls;
  // These stay null until the function given to Build below has run. They are dereferenced soon
  // after it, so each must be set in there.
  CourseHelp* help = nullptr;
  engine::Transform* hud = nullptr;
  engine::Transform* popups = nullptr;
  frame::UIController* ui = nullptr;
  runtime.Build([&] {
    controls = tmpl::BuildCourseControls(runtime, *player.playerBrain);
    runtime.CreateGameObject("CourseKeys").AddComponent<tmpl::CourseKeys>().brain =
        engine::Ref<tmpl::PlayerInputBrain>(player.playerBrain);
    runtime.CreateGameObject("Shield").AddComponent<tmpl::ShieldComponent>();
    hud = &frame::UiBuild::Canvas("Hud", nullptr, kHudSortingOrder).transform();
    popups = &frame::UiBuild::Canvas("Popups", nullptr, kPopupSortingOrder).transform();
    help = &BuildCourseHelp(*hud);
    // The controller sits on the popup canvas; a section lists its popup in the controller's uis,
    // as the revive one does.
    ui = &popups->gameObject().AddComponent<frame::UIController>();
  });

  // The manager's object stays inactive while the sections run, so that it
  // awakes with every racer they add.
  engine::GameObject& managerObject = runtime.CreateGameObject("Checkpoints");
  managerObject.SetActive(false);
  auto& manager = managerObject.AddComponentWith<tmpl::Parkour_CheckpointManager>(
      [&](tmpl::Parkour_CheckpointManager& m) {
        for (engine::GameObject* c : course.checkpoints) m.Checkpoints.emplace_back(c);
        for (tmpl::Waypoint* w : course.checkpointWaypoints) m.Waypoints.emplace_back(w);
        m.m_player = engine::Ref<tmpl::CheckpointParticipant>(player.participant);
      });

  // The values are positional, so their order must match CourseBuild's. The struct is local to
  // this function: components that sections create must keep their own references, not a pointer
  // to it.
  CourseBuild build{runtime, scene,   course, player, mainCamera, followCamera, controls,
                    *hud,    *popups, *help,  *ui,   manager};
  // One Build per section, in list order: race_hud, for one, looks up the map controller that
  // racers has made.
  for (const CourseSection& section : CourseSections()) {
    runtime.Build([&] { section.build(build); });
  }

  runtime.Build([&] {
    managerObject.SetActive(true);
    // A course may have no goal, so it is tested before the runner is set; the feedback builder
    // gets the pointer as it is, null included.
    if (course.goal) course.goal->runner = engine::Ref<engine::GameObject>(player.object);
    tmpl::BuildCourseFeedback(runtime, *player.participant, course.goal);
  });
}

}  // namespace

// Hands over BuildScene as the function that fills the scene, so this has to run before the scene
// is asked for.
void RegisterGameplayTestCourseScene() {
  engine::SceneRegistry::Register(std::string(kGameplayTestCourseSceneName),
                                  kGameplayTestCourseBuildIndex, BuildScene);
}

}  // namespace gameplay
