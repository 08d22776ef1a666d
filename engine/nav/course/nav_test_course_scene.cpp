/*
 * Registers a playable scene around the navigation course. When the registry runs BuildScene, it
 * builds and bakes the course first, then creates the target, the chasers that hold a reference to
 * it, and last the camera and the on-screen text. The target is therefore the shared link:
 * chasers, camera and status line all receive a Ref to the same object. Body and Line are small
 * helpers for the visible parts.
 */
#include "engine/nav/course/nav_test_course_scene.h"

#include <string>

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/motor/simple_capsule_controller.h"
#include "engine/nav/course/nav_course_actors.h"
#include "engine/nav/course/nav_test_course.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/render/material_library.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

constexpr Color kTargetColor{1.0f, 0.85f, 0.15f, 1.0f};
constexpr Color kChaserColor{0.90f, 0.20f, 0.20f, 1.0f};
constexpr Color kPanelColor{0.0f, 0.0f, 0.0f, 0.55f};

// A body drawn 2 m tall with its feet at the object's origin.
void Body(Runtime& runtime, GameObject& owner, const std::string& mesh, const std::string& material,
          const Color& color) {
  GameObject& body = runtime.CreateGameObject("Body", &owner.transform());
  // Raised by half of the 2 m height, so the owner's origin stays at the feet, where positions on
  // the ground are given. No collider is added here.
  body.transform().SetLocalPosition({0, 1, 0});
  body.transform().SetLocalScale({0.9f, 2.0f, 0.9f});
  auto paint = runtime.Service<MaterialLibrary>().Get(material);
  paint->SetColor(color);
  auto& renderer = body.AddComponent<MeshRenderer>();
  renderer.SetMesh(Mesh::Named(mesh));
  renderer.SetSharedMaterial(paint);
}

// Lines hang from the parent's top edge and stretch with its width; the size delta of -40 makes
// them 40 units narrower than the parent. A negative y moves a line down.
Text& Line(Transform& parent, const std::string& name, float y, float height, float size,
           std::string_view text) {
  RectTransform& rect = CreateUiObject(name, &parent);
  rect.SetAnchors({0, 1}, {1, 1});
  rect.SetSizeDelta({-40, height});
  rect.SetAnchoredPosition({0, y});
  Text& label = rect.gameObject().AddComponent<Text>();
  label.SetText(text);
  label.SetFontSize(size);
  label.SetAlignment(TextAnchor::MiddleLeft);
  label.SetRaycastTarget(false);
  return label;
}

void BuildHud(Runtime& runtime, GameObject& target) {
  RectTransform& root = CreateUiObject("Canvas");
  auto& scaler = root.gameObject().AddComponent<CanvasScaler>();
  scaler.SetReferenceResolution({720.0f, 1280.0f});
  scaler.SetMatchWidthOrHeight(0.5f);
  root.gameObject().AddComponent<Canvas>();
  RectTransform& panel = CreateUiObject("Panel", &root.transform());
  panel.SetAnchors({0, 1}, {1, 1});
  panel.SetSizeDelta({0, 250});
  // Half of the 250 height, so with the pivot in the middle the panel's upper edge meets the top
  // of the canvas.
  panel.SetAnchoredPosition({0, -125});
  Image& backdrop = panel.gameObject().AddComponent<Image>();
  backdrop.SetColor(kPanelColor);
  backdrop.SetRaycastTarget(false);
  Line(panel.transform(), "Title", -30, 44, 34, "Nav test course");
  Line(panel.transform(), "Keys", -78, 34, 24, "Arrows / WASD: move the yellow target");
  Line(panel.transform(), "Keys2", -110, 34, 24, "I: target onto the island   R: back to the start");
  Line(panel.transform(), "Keys3", -142, 34, 24, "C: whole course   F2: show the nav mesh");
  // Kept as a reference because the status component below writes into this Text while the scene
  // runs.
  Text& status = Line(panel.transform(), "Status", -200, 40, 24, "");
  auto& line = runtime.CreateGameObject("Status").AddComponent<NavCourseStatus>();
  line.text = Ref<Text>(&status);
  line.target = Ref<GameObject>(&target);
}

void BuildScene(Scene& scene) {
  Runtime& runtime = scene.runtime();
  const NavTestCourse course = BuildNavTestCourse(runtime);
  // The static course is built: bake before anything walks.
  course.surface->Bake();

  GameObject& target = runtime.CreateGameObject("Target");
  // The small lift starts the capsule just above the ground instead of touching it. The same
  // offset goes into drive.start and drive.island, so a reset lands at the height used here.
  target.transform().SetPosition(course.targetStart + Vec3(0, 0.05f, 0));
  runtime.Build([&] {
    auto& capsule = target.AddComponent<SimpleCapsuleController>();
    // A centre 1 m up makes the 2 m capsule reach from the feet at y 0 to y 2, matching the drawn
    // body.
    capsule.SetDimensions(0.4f, 2.0f, Vec3(0, 1, 0));
    auto& drive = target.AddComponent<NavCourseTarget>();
    drive.start = course.targetStart + Vec3(0, 0.05f, 0);
    drive.island = course.islandCentre + Vec3(0, 0.05f, 0);
  });
  Body(runtime, target, "Player", "NavTarget", kTargetColor);

  for (int i = 0; i < kNavTestCourseChasers; ++i) {
    GameObject& chaser = runtime.CreateGameObject("Chaser " + std::to_string(i + 1));
    // Indexes chaserStarts directly, so kNavTestCourseChasers must not exceed the twenty places
    // the course supplies.
    chaser.transform().SetPosition(course.chaserStarts[static_cast<std::size_t>(i)]);
    Body(runtime, chaser, "Enemy", "NavChaser", kChaserColor);
    runtime.Build([&] {
      chaser.AddComponentWith<NavMeshAgent>([&](NavMeshAgent& agent) {
        NavMeshAgent::Settings s;
        // Differing speeds spread the group out, and even the fastest at 4.5 m/s is slower than
        // the target's 7 m/s, so the player can get away.
        s.speed = Random::Range(3.0f, 4.5f);
        s.stoppingDistance = 1.2f;
        s.angularSpeed = 360.0f;
        agent.SetSettings(s);
      });
      chaser.AddComponent<NavCourseChaser>().target = Ref<GameObject>(&target);
    });
  }

  GameObject& cameraObject = runtime.CreateGameObject("Main Camera");
  cameraObject.SetTag(std::string(kMainCameraTag));
  runtime.Build([&] {
    cameraObject.AddComponent<Camera>();
    cameraObject.AddComponent<NavCourseCamera>().target = Ref<GameObject>(&target);
    BuildHud(runtime, target);
  });
}

}  // namespace

void RegisterNavTestCourseScene() {
  // Passes BuildScene as a function instead of calling it, so the name and index are all that is
  // set up here.
  SceneRegistry::Register(std::string(kNavTestCourseSceneName), kNavTestCourseBuildIndex, BuildScene);
}

}  // namespace engine
