#include "template/course/test_course_scene.h"

#include <string>

#include "engine/camera/camera.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/camera_collider.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/input/on_screen_joystick.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "template/character/touch_look_area.h"
#include "template/course/role_colors.h"
#include "template/course/template_bot.h"
#include "template/course/template_character.h"
#include "template/course/test_course.h"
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

void BuildScene(engine::Scene& scene) {
  engine::Runtime& runtime = scene.runtime();
  const TestCourse course = BuildTestCourse(runtime);

  engine::GameObject& cameraObject = runtime.CreateGameObject("Main Camera");
  cameraObject.SetTag(std::string(engine::kMainCameraTag));
  cameraObject.AddComponent<engine::Camera>();
  cameraObject.AddComponent<engine::CameraBrain>();

  TemplateCharacterOptions options;
  options.position = TestCourse::kSpawn;
  options.jetpack = true;
  options.trussLayer = course.trussLayer;
  options.camera = &cameraObject;
  const TemplateCharacter player = SpawnTemplateCharacter(runtime, options);
  player.object->SetLayer(kCharacterLayer);

  for (std::size_t i = 0; i + 1 < course.checkpoints.size(); ++i) {  // the last is the goal
    course.checkpoints[i]->AddComponent<CheckpointShade>().player =
        engine::Ref<engine::GameObject>(player.object);
  }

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

  engine::GameObject& controls = runtime.CreateGameObject("Controls");
  auto& joystick = controls.AddComponent<engine::OnScreenJoystick>();
  joystick.SetCenter({180.0f, 220.0f});
  joystick.SetRadius(120.0f);
  player.playerBrain->m_joystick = engine::Ref<engine::OnScreenJoystick>(&joystick);
  auto& look = controls.AddComponent<TouchLookArea>();
  const float width = static_cast<float>(engine::Screen::width());
  const float height = static_cast<float>(engine::Screen::height());
  look.SetArea({{width * 0.5f, 0.0f}, {width * 0.5f, height}});
  look.LockedY = true;
  controls.AddComponent<CourseKeys>().brain = engine::Ref<PlayerInputBrain>(player.playerBrain);

  runtime.CreateGameObject("Shield").AddComponent<ShieldComponent>();

  // Bots walking the route from its first node, then wandering at its end.
  for (int i = 0; i < 3; ++i) {
    TemplateBotOptions bot;
    bot.name = "Bot" + std::to_string(i);
    bot.position = course.waypoints.front()->position() +
                   engine::Vec3(-2.0f + 2.0f * static_cast<float>(i), 0.0f, -2.0f);
    bot.trussLayer = course.trussLayer;
    bot.startWaypoint = course.waypoints.front();
    SpawnTemplateBot(runtime, bot).character.object->SetLayer(kCharacterLayer);
  }

  // No checkpoint race runs here: a dead player starts again at the start.
  const engine::Ref<engine::CharacterMotor> motor(player.motor);
  player.setup->OnDeathAction.Subscribe([motor] {
    if (motor) motor->SetPositionAndRotation(TestCourse::kSpawn, engine::QuatIdentity);
  });
}

}  // namespace

void RegisterTestCourseScene() {
  engine::SceneRegistry::Register(std::string(kTestCourseSceneName), kTestCourseBuildIndex,
                                  BuildScene);
}

}  // namespace tmpl
