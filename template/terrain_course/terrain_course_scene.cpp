/*
 * Builds the terrain course in code and registers it as a scene. BuildScene makes the terrain and
 * the camera first, then the player that is given the camera, the follow camera that tracks the
 * player, and last the HUD, the marker and the digger that refer to what came before. The
 * character layer ties these together: the player is put on it, and both the camera's collision
 * and the digging aim leave it out.
 */
#include "template/terrain_course/terrain_course_scene.h"

#include <string>

#include "engine/camera/camera.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/camera_collider.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/physics/physics_world.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/terrain/voxel_terrain.h"
#include "frame/popup/ui_build.h"
#include "template/course/course_controls.h"
#include "template/course/template_character.h"
#include "template/course/test_course.h"
#include "template/terrain_course/terrain_course_digger.h"

namespace tmpl {
namespace {

using engine::Vec3;

// The block, in the terrain's own space: its samples start 4 m below and
// beside the block, so the volume has air around it to close its faces.
constexpr Vec3 kTerrainOrigin{-4.0f, -4.0f, -4.0f};

// The block runs from (4, 4, 4) to (68, 20, 68) in the terrain's space, which the origin shifts to
// (0, 0, 0) to (64, 16, 64) in the world. kTerrainCourseStart and the digger's resetCentre are
// world positions that rely on this.
engine::VoxelTerrainSettings TerrainSettings() {
  engine::VoxelTerrainSettings s;
  s.origin = kTerrainOrigin;
  s.voxelSize = 0.25f;
  s.chunks = glm::ivec3(9, 3, 9);
  s.layer = kTerrainLayer;
  s.persistenceId = std::string(kTerrainCoursePersistenceId);
  const Vec3 lo = -kTerrainOrigin;
  const Vec3 hi = lo + Vec3(64.0f, 16.0f, 64.0f);
  s.shape.boxes.push_back({lo, hi, 0});                             // earth
  // Stone and grass overlap the earth box and come after it, so the order matters: stone fills
  // world y 0 to 6, grass 15.6 to 16, and earth is left between.
  s.shape.boxes.push_back({lo, Vec3(hi.x, lo.y + 6.0f, hi.z), 2});  // stone
  s.shape.boxes.push_back({Vec3(lo.x, hi.y - 0.4f, lo.z), hi, 1});  // grass
  return s;
}

// Offsets are taken from the top, hence the callers' negative y; the box height follows the text,
// 38.4 for size 24.
engine::Text& HudLabel(engine::Transform& root, const char* name, float y, std::string_view text,
                       float size) {
  engine::Text& label = frame::UiBuild::Label(name, root, frame::UiBuild::kTop, {0.0f, y},
                                              {680.0f, size * 1.6f}, text, size);
  label.SetColor({1.0f, 1.0f, 1.0f, 1.0f});
  return label;
}

void BuildScene(engine::Scene& scene) {
  engine::Runtime& runtime = scene.runtime();
  engine::RenderSettings::SetLight(engine::LightSettings{});
  engine::RenderSettings::SetFog(false);
  engine::PhysicsWorld& world = engine::PhysicsWorld::Of(runtime);
  world.layers().SetName(kTerrainLayer, kTerrainLayerName);
  world.layers().SetName(kCharacterLayer, kCharacterLayerName);

  engine::VoxelTerrain* terrain = nullptr;
  runtime.Build([&] {
    terrain = &runtime.CreateGameObject("Terrain").AddComponentWith<engine::VoxelTerrain>(
        [](engine::VoxelTerrain& t) { t.SetSettings(TerrainSettings()); });
  });

  engine::GameObject& cameraObject = runtime.CreateGameObject("Main Camera");
  cameraObject.SetTag(std::string(engine::kMainCameraTag));
  cameraObject.AddComponent<engine::Camera>();
  cameraObject.AddComponent<engine::CameraBrain>();

  TemplateCharacterOptions options;
  options.position = kTerrainCourseStart;
  options.camera = &cameraObject;
  const TemplateCharacter player = SpawnTemplateCharacter(runtime, options);
  player.object->SetLayer(kCharacterLayer);

  engine::GameObject& follow = runtime.CreateGameObject("FollowCamera");
  auto& vcam = follow.AddComponent<engine::VirtualCamera>();
  vcam.SetPriority(10);
  vcam.SetBody(engine::CameraBody::Orbit);
  vcam.SetAim(engine::CameraAim::LookAt);
  // High behind the player, looking over its head, so that the aim (the
  // screen's middle) meets the ground about 4 m ahead of it.
  vcam.orbit().followOffset = {0.0f, 6.0f, -5.0f};
  vcam.orbit().horizontalAxis = engine::CameraAxis::Heading(std::string(kLookAxisX));
  // The view drops 3.4 m over the 5 m to the player, a slope of 0.68, so from 6 m up it reaches
  // level ground 8.8 m out, 3.8 m ahead of the player. That ray is about 10.7 m long, within the
  // digger's default range of 16.
  vcam.lookAtAim().trackedObjectOffset = {0.0f, 2.6f, 0.0f};
  vcam.SetFollow(&player.object->transform());
  vcam.SetLookAt(&player.object->transform());
  engine::CameraColliderSettings keepOut;
  // The player's own body must not count as an obstacle to the view. The offset below is copied
  // once, so it has to be read after the aim's offset is set.
  keepOut.collideAgainst = engine::kAllLayers & ~engine::LayerBit(kCharacterLayer);
  keepOut.targetOffset = vcam.lookAtAim().trackedObjectOffset;
  follow.AddComponent<engine::CameraCollider>().SetSettings(keepOut);

  runtime.Build([&] {
    const CourseControls controls = BuildCourseControls(runtime, *player.playerBrain);
    controls.jetpack->gameObject().SetActive(false);

    engine::Canvas& canvas = frame::UiBuild::Canvas("TerrainHud", nullptr, 20);
    engine::Transform& root = canvas.transform();
    HudLabel(root, "Title", -150.0f, "Terrain test course", 44.0f);
    HudLabel(root, "Hint", -215.0f, "E or Dig: dig at the red ball   R: reset   P: save", 24.0f);
    HudLabel(root, "Walk", -250.0f, "WASD or arrows walk, space jumps, drag right to look", 24.0f);
    // The starting text matches what ShowStatus writes for no digs, as nothing calls that before
    // the first action.
    engine::Text& status = HudLabel(root, "Status", -300.0f, "Digs: 0", 30.0f);
    status.SetColor({1.0f, 0.9f, 0.4f, 1.0f});

    // The marker is given a renderer but no collider, so that the ball does not get in the way of
    // the ray that places it.
    engine::GameObject& marker = runtime.CreateGameObject("AimMarker");
    marker.transform().SetLocalScale(Vec3(0.25f));
    auto& markerRenderer = marker.AddComponent<engine::MeshRenderer>();
    markerRenderer.SetMesh(engine::Mesh::Named("Sphere"));
    markerRenderer.material().SetColor({0.95f, 0.15f, 0.1f, 1.0f});

    auto& digger = runtime.CreateGameObject("Digger").AddComponent<TerrainCourseDigger>();
    digger.aimMarker = engine::Ref<engine::GameObject>(&marker);
    digger.terrain = engine::Ref<engine::VoxelTerrain>(terrain);
    digger.status = engine::Ref<engine::Text>(&status);
    // Without this, a player standing in the line of aim could be hit in place of the ground, and
    // the dig would be refused.
    digger.settings.aimMask = engine::kAllLayers & ~engine::LayerBit(kCharacterLayer);
    // Each button handler copies this Ref and tests it, so a press after the digger is gone does
    // nothing.
    const engine::Ref<TerrainCourseDigger> d(&digger);
    const engine::Vec2 right{1.0f, 0.0f};
    frame::UiBuild::Button("DigButton", root, right, {-150.0f, 720.0f}, {190.0f, 110.0f},
                           "button_green", "Dig")
        .onClick()
        .Subscribe([d] {
          if (d) d->DigAtAim();
        });
    frame::UiBuild::Button("SaveButton", root, right, {-150.0f, 850.0f}, {190.0f, 90.0f},
                           "button_switch", "Save")
        .onClick()
        .Subscribe([d] {
          if (d) d->SaveGround();
        });
    frame::UiBuild::Button("ResetButton", root, right, {-150.0f, 960.0f}, {190.0f, 90.0f},
                           "button_close", "Reset")
        .onClick()
        .Subscribe([d] {
          if (d) d->ResetGround();
        });
  });
}

}  // namespace

// Builds nothing itself: it hands BuildScene to the registry, so it has to run before the course
// is loaded by name or index.
void RegisterTerrainCourseScene() {
  engine::SceneRegistry::Register(std::string(kTerrainCourseSceneName), kTerrainCourseBuildIndex,
                                  BuildScene);
}

}  // namespace tmpl
