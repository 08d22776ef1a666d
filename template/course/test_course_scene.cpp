#include "template/course/test_course_scene.h"

#include <string>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/camera_collider.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "engine/input/on_screen_joystick.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "template/character/touch_look_area.h"
#include "template/course/role_colors.h"
#include "template/course/course_controls.h"
#include "template/course/course_feedback.h"
#include "template/course/template_bot.h"
#include "template/course/template_character.h"
#include "template/course/test_course.h"
#include "template/parkour/parkour_checkpoint_manager.h"
#include "template/shield/shield_component.h"

namespace tmpl {
namespace {

// Keys in place of the on-screen crouch and jetpack buttons.
class CourseKeys : public engine::Component {
 public:
  void Update() override {
    PlayerInputBrain* b = brain.Get();
    if (!b) return;
    if (engine::Input::GetKeyDown(engine::KeyCode::C)) b->PressCrouch();
    if (engine::Input::GetKeyUp(engine::KeyCode::C)) b->ReleaseCrouch();
    if (engine::Input::GetKeyDown(engine::KeyCode::J)) b->OnJetpackButtonDown();
    if (engine::Input::GetKeyUp(engine::KeyCode::J)) b->OnJetpackButtonUp();
  }
  engine::Ref<PlayerInputBrain> brain;
};

// On a checkpoint volume: turns it the passed colour once the player has
// been through it.
class CheckpointShade : public engine::Component {
 public:
  void OnTriggerEnter(engine::Collider& other) override {
    if (passed_ || &other.gameObject() != player.Get()) return;
    passed_ = true;
    if (auto* renderer = gameObject().GetComponent<engine::MeshRenderer>()) {
      renderer->material().SetColor(RoleColors::kCheckpointPassed);
    }
  }
  engine::Ref<engine::GameObject> player;

 private:
  bool passed_ = false;
};

// Makes a racer of the course: it dies below the kill height, and its body
// falls over while it lies dead.
void JoinRace(const TemplateCharacter& c, const TestCourse& course) {
  c.deathEvent->KillHeight = course.killHeight;
  DropBodyOnDeath(*c.parkourDeath, c.meshRoot);
}

void BuildScene(engine::Scene& scene) {
  engine::Runtime& runtime = scene.runtime();
  const TestCourse course = BuildTestCourse(runtime, TestCourseBuild{.race = true});

  engine::GameObject& cameraObject = runtime.CreateGameObject("Main Camera");
  cameraObject.SetTag(std::string(engine::kMainCameraTag));
  cameraObject.AddComponent<engine::Camera>();
  cameraObject.AddComponent<engine::CameraBrain>();

  TemplateCharacterOptions options;
  options.position = course.start;
  options.jetpack = true;
  options.trussLayer = course.trussLayer;
  options.camera = &cameraObject;
  options.parkour = true;
  const TemplateCharacter player = SpawnTemplateCharacter(runtime, options);
  player.object->SetLayer(kCharacterLayer);
  for (engine::GameObject* checkpoint : course.checkpoints) {
    checkpoint->AddComponent<CheckpointShade>().player =
        engine::Ref<engine::GameObject>(player.object);
  }
  JoinRace(player, course);

  engine::GameObject& follow = runtime.CreateGameObject("FollowCamera");
  auto& vcam = follow.AddComponent<engine::VirtualCamera>();
  vcam.SetPriority(10);
  vcam.SetBody(engine::CameraBody::Orbit);
  vcam.SetAim(engine::CameraAim::LookAt);
  vcam.orbit().followOffset = {0.0f, 4.0f, -8.0f};
  vcam.orbit().horizontalAxis = engine::CameraAxis::Heading(std::string(kLookAxisX));
  vcam.lookAtAim().trackedObjectOffset = {0.0f, 1.5f, 0.0f};
  vcam.SetFollow(&player.object->transform());
  vcam.SetLookAt(&player.object->transform());
  // Pulled in front of whatever stands between the player and the camera.
  engine::CameraColliderSettings keepOut;
  keepOut.collideAgainst = engine::kAllLayers & ~engine::LayerBit(kCharacterLayer);
  keepOut.targetOffset = vcam.lookAtAim().trackedObjectOffset;
  follow.AddComponent<engine::CameraCollider>().SetSettings(keepOut);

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
          for (engine::GameObject* c : course.checkpoints) m.Checkpoints.emplace_back(c);
          for (Waypoint* w : course.checkpointWaypoints) m.Waypoints.emplace_back(w);
          m.m_player = engine::Ref<CheckpointParticipant>(player.participant);
          for (CheckpointParticipant* b : bots) m.m_bots.emplace_back(b);
        });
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
