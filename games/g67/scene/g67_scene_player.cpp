// The 67 player: a template racer without the standard wiring, made
// slappable (AddG67PlayerSlap), with the 67 speed, health and enemy-touch
// handling, its blood effect, a gear controller with a hand and a body
// slot (the gear bar adds the slap gear and, once unlocked, the speed
// coil), and the follow camera that shakes on enemy touches.

#include <string>

#include "brainrot/slap/slap_hitbox.h"
#include "brainrot/slap/slappable_registry.h"
#include "engine/camera/camera.h"
#include "engine/camera/camera_brain.h"
#include "frame/constants/game_constants.h"
#include "games/g67/g67_camera_shake.h"
#include "games/g67/g67_character_controller.h"
#include "games/g67/g67_character_heal.h"
#include "games/g67/g67_character_speed.h"
#include "games/g67/scene/g67_scene_build.h"
#include "template/course/test_course.h"
#include "template/character/touch_look_area.h"
#include "template/gear/gear_controller.h"
#include "template/gear/gear_slot.h"

namespace g67::scene {

namespace {
// Creates the main camera, the player and the follow camera, and leaves pointers to the player's
// parts in G67_SceneBuild for the later builders. The main camera comes first because the
// character is spawned with it; slap, gear, speed and health components are then added to the
// spawned object. BuildHud and BuildExtras depend on the results, so this has to run before them.
constexpr engine::Color kPlayerColor{0.15f, 0.55f, 1.0f, 1.0f};
constexpr engine::Color kBlood{0.8f, 0.0f, 0.05f, 1.0f};
}  // namespace

void BuildPlayer(G67_SceneBuild& build) {
  engine::Runtime& runtime = build.runtime;
  engine::GameObject& cameraObject = runtime.CreateGameObject("Main Camera");
  cameraObject.SetTag(std::string(engine::kMainCameraTag));
  cameraObject.AddComponent<engine::Camera>();
  cameraObject.AddComponent<engine::CameraBrain>();
  build.mainCamera = &cameraObject;

  tmpl::TemplateCharacterOptions options;
  options.name = "Player";
  // Reads the level data and not the checkpoint objects, so the map need not be built yet, but the
  // list must not be empty. The runner starts 0.2 above the point.
  options.position = build.level.checkpoints.front() + engine::Vec3(0.0f, 0.2f, 0.0f);
  options.camera = &cameraObject;
  options.parkour = true;
  options.standardWiring = false;
  options.material = "G67Player";
  options.color = kPlayerColor;
  build.player = tmpl::SpawnTemplateCharacter(runtime, options);
  engine::GameObject& go = *build.player.object;
  go.SetLayer(tmpl::kCharacterLayer);
  go.SetTag(std::string(frame::GameConstants::PlayerTag));

  runtime.Build([&] {
    runtime.CreateGameObject("SlapRegistry").AddComponent<brainrot::SlappableRegistry>();
    build.slap = AddG67PlayerSlap(runtime, build.player);
    engine::GameObject& blood = Box(runtime, "Blood", {0.0f, 2.3f, 0.0f}, {0.4f, 0.4f, 0.4f}, kBlood, false, &go.transform());
    // Hidden until it is needed; the health component below holds the reference through which it
    // can be shown.
    blood.SetActive(false);

    engine::GameObject& gearsObject = runtime.CreateGameObject("Gears", &go.transform());
    // Both slots are already children of the gears object when the controller is added to it. A
    // gear for another slot type would need its own entry here.
    for (tmpl::CubraSlotType slot : {tmpl::CubraSlotType::HAND_RIGHT, tmpl::CubraSlotType::BODY}) {
      runtime.CreateGameObject("Slot", &gearsObject.transform()).AddComponentWith<tmpl::GearSlot>(
          [slot](tmpl::GearSlot& s) { s.SlotType = slot; });
    }
    build.gears = &gearsObject.AddComponent<tmpl::GearController>();

    build.speed = &go.AddComponentWith<G67_CharacterSpeed>([&](G67_CharacterSpeed& s) {
      s._normalMovement = engine::Ref<tmpl::NormalMovementState>(build.player.normal);
    });
    // The graphic and the checkpoint participant come from the spawned character. The revive popup
    // does not exist yet; BuildHud sets it later.
    build.heal = &go.AddComponentWith<G67_CharacterHeal>([&](G67_CharacterHeal& h) {
      h._graphic = engine::Ref<engine::GameObject>(build.player.meshRoot);
      h._bloodPartical = engine::Ref<engine::GameObject>(&blood);
      h._data = engine::Ref<tmpl::CheckpointParticipant>(build.player.participant);
    });
    go.AddComponent<G67_CharacterController>();

    engine::GameObject& follow = runtime.CreateGameObject("FollowCamera");
    build.followCamera = &follow.AddComponent<engine::FreeLookCamera>();
    build.followCamera->SetPriority(10);
    build.followCamera->SetFollow(&go.transform());
    build.followCamera->SetLookAt(&go.transform());
    build.followCamera->xAxis() = engine::CameraAxis::Heading(std::string(tmpl::kLookAxisX));
    // With the input name cleared nothing steers the vertical axis, so it rests at the 0.6 set
    // next and look input turns the view sideways alone.
    build.followCamera->yAxis().inputAxisName.clear();
    build.followCamera->yAxis().value = 0.6f;
    build.followCamera->rig(engine::FreeLookRig::Top) = {9.0f, 8.0f, {}};
    build.followCamera->rig(engine::FreeLookRig::Middle) = {6.0f, 10.0f, {}};
    build.followCamera->rig(engine::FreeLookRig::Bottom) = {2.0f, 8.0f, {}};
    // Sits on the follow camera's object, not on the main camera's.
    follow.AddComponent<G67_CameraShake>();
  });
}

}  // namespace g67::scene
