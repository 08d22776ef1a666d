#include "template/course/test_course.h"

#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/physics/physics_world.h"
#include "engine/render/material_library.h"
#include "engine/render/mesh_renderer.h"
#include "template/character/cubra_state_blackboard.h"
#include "template/course/role_colors.h"
#include "template/shield/deadly_contact.h"

namespace tmpl {

using engine::Vec3;

void PingPongPlatform::Awake() {
  if (auto* mover = gameObject().GetComponent<engine::KinematicMover>()) mover->SetController(this);
}

void PingPongPlatform::UpdateMovement(Vec3& goalPosition, engine::Quat&, float dt) {
  const Vec3 target = towardTo_ ? to : from;
  goalPosition = engine::MoveTowards(goalPosition, target, speed * dt);
  if (goalPosition == target) towardTo_ = !towardTo_;
}

namespace {

engine::MeshRenderer& Paint(engine::Runtime& runtime, engine::GameObject& go,
                            const std::string& material, const engine::Color& color) {
  auto shared = runtime.Service<engine::MaterialLibrary>().Get(material);
  shared->SetColor(color);
  auto& renderer = go.AddComponent<engine::MeshRenderer>();
  renderer.SetMesh(engine::Mesh::Primitive(engine::PrimitiveType::Cube));
  renderer.SetSharedMaterial(shared);
  return renderer;
}

// A box whose object scale is its size, so that the cube mesh matches it.
engine::BoxCollider& Block(engine::Runtime& runtime, const std::string& name, const Vec3& center,
                           const Vec3& size, const engine::Quat& rotation,
                           const std::string& material, const engine::Color& color) {
  engine::GameObject& go = runtime.CreateGameObject(name);
  go.transform().SetPositionAndRotation(center, rotation);
  go.transform().SetLocalScale(size);
  auto& box = go.AddComponent<engine::BoxCollider>();
  Paint(runtime, go, material, color);
  return box;
}

// A ramp whose top face starts on the ground at x = startX and rises by
// `degrees` toward +x (direction 1) or -x (direction -1).
engine::BoxCollider& Ramp(engine::Runtime& runtime, const std::string& name, float startX,
                          float direction, float degrees, float length) {
  const float a = glm::radians(degrees);
  const Vec3 along(direction * std::cos(a), std::sin(a), 0.0f);
  const Vec3 normal(-direction * std::sin(a), std::cos(a), 0.0f);
  const Vec3 center = Vec3(startX, 0.0f, 0.0f) + along * (length * 0.5f) - normal * 0.5f;
  const engine::Quat rotation = engine::AngleAxis(direction * degrees, engine::Vec3Forward);
  return Block(runtime, name, center, {length, 1.0f, 6.0f}, rotation, "CourseSlope",
               {0.35f, 0.65f, 0.35f, 1.0f});
}

void BuildBotRoute(engine::Runtime& runtime, TestCourse& course) {
  const Vec3 nodes[] = {{20, 0, -10}, {20, 0, 0}, {17, 0, 8}, {23, 0, 8}, {20, 0, 15}, {20, 0, 24}};
  const char* names[] = {"W0", "W1", "W2a", "W2b", "W3", "W4"};
  for (int i = 0; i < 6; ++i) {
    engine::GameObject& go = runtime.CreateGameObject(names[i]);
    go.transform().SetPosition(nodes[i]);
    course.waypoints.push_back(&go.AddComponent<Waypoint>());
  }
  auto link = [&](int from, int to) {
    course.waypoints[static_cast<std::size_t>(from)]->AddNextWaypoint(
        course.waypoints[static_cast<std::size_t>(to)]->gameObject());
  };
  link(0, 1);
  link(1, 2);
  link(1, 3);
  link(2, 4);
  link(3, 4);
  link(4, 5);

  course.hurdle = &Block(runtime, "Hurdle", {20.0f, 0.5f, 18.25f}, {8.0f, 1.0f, 0.5f},
                         engine::QuatIdentity, "CourseHurdle", {0.8f, 0.8f, 0.8f, 1.0f});

  for (int node : {0, 1, 4, 5}) {
    Waypoint* w = course.waypoints[static_cast<std::size_t>(node)];
    engine::GameObject& go =
        runtime.CreateGameObject("Checkpoint" + std::to_string(course.checkpoints.size()));
    go.transform().SetPosition(w->position() + Vec3(0.0f, 1.5f, 0.0f));
    go.transform().SetLocalScale({8.0f, 3.0f, 2.0f});
    go.SetTag(kCheckpointTag);
    go.AddComponent<engine::BoxCollider>().SetTrigger(true);
    // See-through volumes: the last one is the goal.
    if (node == 5) {
      Paint(runtime, go, "CourseGoal", RoleColors::kGoal);
    } else {
      Paint(runtime, go, "CourseCheckpoint", RoleColors::kCheckpointAhead);
    }
    course.checkpoints.push_back(&go);
    course.checkpointWaypoints.push_back(w);
  }
}

void BuildPieces(engine::Runtime& runtime, TestCourse& course) {
  engine::PhysicsWorld::Of(runtime).layers().SetName(kTrussLayer, kTrussLayerName);
  engine::PhysicsWorld::Of(runtime).layers().SetName(kCharacterLayer, kCharacterLayerName);
  const engine::Quat identity = engine::QuatIdentity;

  course.ground = &Block(runtime, "Ground", {0.0f, -0.5f, 0.0f}, {80.0f, 1.0f, 80.0f}, identity,
                         "CourseGround", {0.58f, 0.6f, 0.62f, 1.0f});
  // Two-metre checks, so that running and distance read on the floor.
  auto ground = course.ground->gameObject().GetComponent<engine::MeshRenderer>()->sharedMaterial();
  ground->SetFloat(engine::kCheckerSizeProperty, 2.0f);
  ground->SetColor(engine::kCheckerColorProperty, {0.45f, 0.48f, 0.5f, 1.0f});

  for (int i = 0; i < 2; ++i) {
    engine::BoxCollider& box = Block(
        runtime, "Truss" + std::to_string(i), {0.0f, 1.5f + 3.0f * static_cast<float>(i), 8.0f},
        {2.0f, 3.0f, 2.0f}, identity, "CourseTruss", {0.9f, 0.55f, 0.15f, 1.0f});
    box.gameObject().SetLayer(kTrussLayer);
    course.trussBoxes.push_back(&box);
  }

  course.gentleSlope =
      &Ramp(runtime, "GentleSlope", 6.0f, 1.0f, TestCourse::kGentleSlopeDegrees, 8.0f);
  course.steepSlope =
      &Ramp(runtime, "SteepSlope", -6.0f, -1.0f, TestCourse::kSteepSlopeDegrees, 6.0f);

  course.killBlock = &Block(runtime, "KillBlock", {0.0f, 1.0f, -8.0f}, {2.0f, 2.0f, 1.0f}, identity,
                            "CourseKill", RoleColors::kKill);
  course.killBlock->gameObject().SetTag(kDefaultKillTag);
  course.instantDeathBlock =
      &Block(runtime, "InstantDeathBlock", {6.0f, 1.0f, -8.0f}, {2.0f, 2.0f, 1.0f}, identity,
             "CourseInstantDeath", RoleColors::kInstantDeath);
  course.instantDeathBlock->gameObject().SetTag(std::string(kInstantDeathTag));

  engine::BoxCollider& platformBox =
      Block(runtime, "Platform", {-12.0f, 0.25f, -20.0f}, {4.0f, 0.5f, 4.0f}, identity,
            "CoursePlatform", {0.2f, 0.4f, 0.85f, 1.0f});
  engine::GameObject& platform = platformBox.gameObject();
  course.platform = &platform.AddComponent<engine::KinematicMover>();
  platform.AddComponentWith<PingPongPlatform>([](PingPongPlatform& p) {
    p.from = {-12.0f, 0.25f, -20.0f};
    p.to = {12.0f, 0.25f, -20.0f};
  });

  course.ledgeBlock = &Block(runtime, "LedgeBlock", {30.0f, 0.5f, 0.0f}, {4.0f, 1.0f, 4.0f},
                             identity, "CourseLedge", {0.6f, 0.6f, 0.4f, 1.0f});
  BuildBotRoute(runtime, course);
}

}  // namespace

TestCourse BuildTestCourse(engine::Runtime& runtime) {
  TestCourse course;
  runtime.Build([&] { BuildPieces(runtime, course); });
  return course;
}

}  // namespace tmpl
