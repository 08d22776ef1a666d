/*
 * Builds the navigation course as scene objects and returns the positions a scene needs to place
 * its actors. BuildNavTestCourse drives a CourseBuilder, whose helpers parent their objects to one
 * root: Paint fetches the materials first, then Box, Draw, Label and Ramp lay out the ground,
 * pool, walls and platform. The ramps are worked out from the constants in NavTestCourse, so their
 * upper ends meet the platform when height or angle changes. The surface is added last and left
 * unbaked, so the caller has to bake it.
 */
#include "engine/nav/course/nav_test_course.h"

#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/render/material.h"
#include "engine/render/material_library.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/world_text.h"

namespace engine {
namespace {

constexpr Color kGroundColor{0.45f, 0.62f, 0.40f, 1.0f};
constexpr Color kWallColor{0.55f, 0.55f, 0.60f, 1.0f};
constexpr Color kPlatformColor{0.80f, 0.62f, 0.38f, 1.0f};
constexpr Color kRampColor{0.92f, 0.75f, 0.45f, 1.0f};
constexpr Color kIslandColor{0.90f, 0.85f, 0.55f, 1.0f};
constexpr Color kWaterColor{0.20f, 0.45f, 0.85f, 1.0f};
constexpr Color kLabelColor{1.0f, 1.0f, 1.0f, 1.0f};

// Keeps references to the runtime and the root object, so it must not outlive either;
// BuildNavTestCourse uses it as a local.
class CourseBuilder {
 public:
  explicit CourseBuilder(Runtime& runtime) : runtime_(runtime), root_(runtime.CreateGameObject("NavTestCourse")) {}

  // A checker size of 0 leaves the material's checker property untouched; here only the ground
  // passes one.
  std::shared_ptr<Material> Paint(const std::string& name, const Color& color, float checker = 0.0f) {
    auto material = runtime_.Service<MaterialLibrary>().Get(name);
    material->SetColor(color);
    if (checker > 0.0f) material->SetFloat(kCheckerSizeProperty, checker);
    return material;
  }

  // A solid box of the given size, drawn as a cube of that size.
  GameObject& Box(const std::string& name, const Vec3& centre, const Vec3& size,
                  const std::shared_ptr<Material>& material, const Quat& rotation = Quat(1, 0, 0, 0)) {
    GameObject& go = runtime_.CreateGameObject(name, &root_.transform());
    go.transform().SetPositionAndRotation(centre, rotation);
    // The collider and the drawn cube both sit on this scaled object, so one size serves both.
    go.transform().SetLocalScale(size);
    go.AddComponent<BoxCollider>();
    Draw(go, material);
    return go;
  }

  // Adds no collider, which lets the water be visible without being solid.
  void Draw(GameObject& go, const std::shared_ptr<Material>& material) {
    auto& renderer = go.AddComponent<MeshRenderer>();
    renderer.SetMesh(Mesh::Primitive(PrimitiveType::Cube));
    renderer.SetSharedMaterial(material);
  }

  void Label(const std::string& text, const Vec3& at) {
    GameObject& go = runtime_.CreateGameObject("Label " + text, &root_.transform());
    go.transform().SetPosition(at);
    // Tilted back to face the camera, which looks down from the south.
    go.transform().SetRotation(Euler(50.0f, 0.0f, 0.0f));
    auto& label = go.AddComponent<WorldText>();
    label.SetText(text);
    label.SetColor(kLabelColor);
    label.SetCharacterSize(1.0f);
    label.SetFontSize(12);  // lines 1.2 m high
    label.SetAlignment(TextAlignment::Center);
  }

  // A slab tilted up by the course's ramp angle whose top face runs from
  // the ground at `foot` to `height` along `direction` (a horizontal unit
  // axis), 8 m wide; it pokes a little into the ground and the platform.
  Vec3 Ramp(const std::string& name, const Vec3& foot, const Vec3& direction, float height,
            const std::shared_ptr<Material>& material) {
    constexpr float kThickness = 0.4f;
    const float angle = glm::radians(NavTestCourse::kRampDegrees);
    // The slab's length along the slope is the hypotenuse: 3 m / sin 30 = 6 m.
    const float length = height / std::sin(angle);
    // The turn about y away from +z: direction (0,0,1) gives 0 degrees, (1,0,0) gives 90. The
    // negative pitch below acts first, in the slab's own frame, and lifts its far +z end.
    const float heading = glm::degrees(std::atan2(direction.x, direction.z));
    const Quat rotation = Euler(0.0f, heading, 0.0f) * Euler(-NavTestCourse::kRampDegrees, 0.0f, 0.0f);
    // Half the run forward and half the height up: for 3 m at 30 degrees, about 2.6 m along and
    // 1.5 m above the foot.
    const Vec3 topMiddle = foot + direction * (length * 0.5f * std::cos(angle)) + Vec3(0, height * 0.5f, 0);
    const Vec3 up = rotation * Vec3(0, 1, 0);
    // Box wants a centre, so the slab is sunk by half its thickness along its own tilted normal,
    // which keeps the top face passing through topMiddle. The extra 0.6 m gives 0.3 m of overlap
    // at each end.
    Box(name, topMiddle - up * (kThickness * 0.5f), {8.0f, kThickness, length + 0.6f}, material,
        rotation);
    return topMiddle;
  }

  GameObject& root() { return root_; }

 private:
  Runtime& runtime_;
  GameObject& root_;
};

}  // namespace

NavTestCourse BuildNavTestCourse(Runtime& runtime) {
  NavTestCourse course;
  CourseBuilder b(runtime);
  const auto ground = b.Paint("NavGround", kGroundColor, 2.0f);
  const auto wall = b.Paint("NavWall", kWallColor);
  const auto platform = b.Paint("NavPlatform", kPlatformColor);
  const auto ramp = b.Paint("NavRamp", kRampColor);
  const auto island = b.Paint("NavIsland", kIslandColor);
  const auto water = b.Paint("NavWater", kWaterColor);

  // The ground in four pieces around the pool (x -45..-25, z -10..10).
  b.Box("Ground South", {0, -0.5f, -30}, {100, 1, 40}, ground);
  b.Box("Ground North", {0, -0.5f, 30}, {100, 1, 40}, ground);
  b.Box("Ground West", {-47.5f, -0.5f, 0}, {5, 1, 20}, ground);
  b.Box("Ground East", {12.5f, -0.5f, 0}, {75, 1, 20}, ground);
  // The pool: a floor 3 m down (nobody falls for ever) under still water,
  // which is drawn only.
  b.Box("Pool Floor", {-35, -3.5f, 0}, {20, 1, 20}, water);
  GameObject& surface = runtime.CreateGameObject("Water", &b.root().transform());
  surface.transform().SetPosition({-35, -0.4f, 0});
  surface.transform().SetLocalScale({20, 0.1f, 20});
  b.Draw(surface, water);
  // Spans x -38..-32 and z -3..3, which leaves 7 m of water on every side, while its top is level
  // with the ground at y 0.
  b.Box("Island", {-35, -0.5f, 0}, {6, 1, 6}, island);
  course.islandCentre = {-35, 0, 0};
  b.Label("Island (unreachable)", {-35, 2.5f, 0});

  // Walls, 1 m thick, and pillars.
  const float h = NavTestCourse::kWallHeight;
  b.Box("Wall North", {-15, h * 0.5f, 20}, {50, h, 1}, wall);
  b.Box("Wall South", {15, h * 0.5f, -20}, {50, h, 1}, wall);
  b.Box("Wall Middle", {0, h * 0.5f, -36.5f}, {1, h, 17}, wall);
  b.Box("Wall West", {-10, h * 0.5f, 38}, {1, h, 20}, wall);
  b.Box("Wall East", {15, h * 0.5f, 0}, {1, h, 14}, wall);
  b.Box("Pillar 1", {25, h * 0.5f, 5}, {3, h, 3}, wall);
  b.Box("Pillar 2", {-20, h * 0.5f, -35}, {3, h, 3}, wall);
  b.Box("Pillar 3", {30, h * 0.5f, -35}, {3, h, 3}, wall);
  b.Label("Wall", {-15, h + 1.0f, 20});

  // The platform (x 25..45, z 25..45) and its two ramps, from the south
  // and from the west.
  const float top = NavTestCourse::kPlatformHeight;
  b.Box("Platform", {35, top * 0.5f, 35}, {20, top, 20}, platform);
  course.platformCentre = {35, top, 35};
  // Ground covered by a ramp: 3 / tan 30 is about 5.2 m, so each foot lies near 19.8 and the slope
  // reaches full height at 25, the platform's edge. It must use the same angle as Ramp.
  const float run = top / std::tan(glm::radians(NavTestCourse::kRampDegrees));
  course.rampMiddles.push_back(b.Ramp("Ramp South", {35, 0, 25 - run}, {0, 0, 1}, top, ramp));
  course.rampMiddles.push_back(b.Ramp("Ramp West", {25 - run, 0, 35}, {1, 0, 0}, top, ramp));
  b.Label("Platform", {35, top + 1.5f, 35});
  b.Label("Ramp 30", {35, 3.0f, 25 - run * 0.5f});
  b.Label("Ramp 30", {25 - run * 0.5f, 3.0f, 35});

  course.targetStart = {0, 0, 0};
  for (int i = 0; i < 20; ++i) {
    const float x = -18.0f + 4.0f * static_cast<float>(i % 10);
    const float z = i < 10 ? -44.0f : -40.0f;
    course.chaserStarts.push_back({x + 2.0f, 0, z});
  }

  // The returned pointer does not own the surface; the component belongs to this object.
  GameObject& surfaceObject = runtime.CreateGameObject("NavMeshSurface", &b.root().transform());
  course.surface = &surfaceObject.AddComponent<NavMeshSurface>();
  return course;
}

}  // namespace engine
