/*
 * Turns a course layout into scene objects and collects pointers to the ones callers need in a
 * TestCourse. Each piece is built as a scaled, painted box, given the layer, tag or component its
 * kind calls for, and then noted by kind and name. The route follows: waypoints first, then the
 * links between them, then checkpoint volumes placed at waypoints. All of it happens inside one
 * Runtime::Build. The platform, pad and goal components at the top do their work later, when the
 * mover or a trigger calls them.
 */
#include "template/course/test_course.h"

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/physics_world.h"
#include "engine/render/material_library.h"
#include "engine/render/mesh_renderer.h"
#include "frame/trace/game_trace.h"
#include "template/character/cubra_state_blackboard.h"
#include "template/course/role_colors.h"
#include "template/shield/deadly_contact.h"
#include "template/states/jetpack_fuel.h"

namespace tmpl {

using engine::Vec3;

void PingPongPlatform::Awake() {
  // The mover must sit on the same object; without one nothing calls UpdateMovement and the
  // platform stays put.
  if (auto* mover = gameObject().GetComponent<engine::KinematicMover>()) mover->SetController(this);
}

void JetpackPad::OnTriggerEnter(engine::Collider& other) {
  // Any object carrying a JetpackFuel is refilled to its maximum on entry, bots included; others
  // pass through without effect.
  if (auto* fuel = other.gameObject().GetComponent<JetpackFuel>()) fuel->currentFuel = fuel->maxFuel;
}

void CourseGoal::OnTriggerEnter(engine::Collider& other) {
  // BuildPiece leaves `runner` unset, so the goal ignores everyone until a caller assigns it.
  // After the first arrival `reached_` keeps the trace line and the event from repeating.
  if (reached_ || !runner || &other.gameObject() != runner.Get()) return;
  reached_ = true;
  frame::GameTrace::Write("goal");
  OnReached.Raise();
}

void PingPongPlatform::UpdateMovement(Vec3& goalPosition, engine::Quat&, float dt) {
  const Vec3 target = towardTo_ ? to : from;
  goalPosition = engine::MoveTowards(goalPosition, target, speed * dt);
  // The turn depends on MoveTowards returning the target itself on the last step. At speed 2 and
  // dt 0.02 a step is 0.04 units; whatever is left of the final step is dropped, and the way back
  // starts on the next call.
  if (goalPosition == target) towardTo_ = !towardTo_;
}

namespace {

engine::MeshRenderer& Paint(engine::Runtime& runtime, engine::GameObject& go,
                            const std::string& material, const engine::Color& color) {
  auto shared = runtime.Service<engine::MaterialLibrary>().Get(material);
  // Everything painted with this material name shares the colour, so the last call for a name
  // wins.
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
  // The collider's own size is left at its default, so this scale sizes both the collider and the
  // mesh.
  go.transform().SetLocalScale(size);
  auto& box = go.AddComponent<engine::BoxCollider>();
  Paint(runtime, go, material, color);
  return box;
}

// A ramp whose top face starts on the ground at `start` and rises by
// `degrees` toward +x (direction 1) or -x (direction -1); size is its
// length, thickness and width.
engine::BoxCollider& Ramp(engine::Runtime& runtime, const std::string& name, const Vec3& start,
                          float direction, float degrees, const Vec3& size,
                          const std::string& material, const engine::Color& color) {
  const float a = glm::radians(degrees);
  const Vec3 along(direction * std::cos(a), std::sin(a), 0.0f);
  const Vec3 normal(-direction * std::sin(a), std::cos(a), 0.0f);
  // From `start`, go half the length up the slope and half the thickness down into the ramp, which
  // keeps the top face on `start`. For direction 1, 30 degrees and size (10, 0.5, 4), `along` is
  // (0.87, 0.5, 0) and `normal` is (-0.5, 0.87, 0), so the centre lies about (4.46, 2.28, 0) from
  // `start` and the top edge ends 5 units up.
  const Vec3 center = start + along * (size.x * 0.5f) - normal * (size.y * 0.5f);
  // Direction -1 turns the box the other way, so its up axis still matches `normal`.
  const engine::Quat rotation = engine::AngleAxis(direction * degrees, engine::Vec3Forward);
  return Block(runtime, name, center, size, rotation, material, color);
}

struct RolePaint {
  const char* material;
  engine::Color color;
};

// The material and colour of a piece: by its role, else by its kind.
RolePaint PaintOf(const CoursePiece& piece) {
  // The transparent comparator lets the string_view below be looked up without building a string.
  static const std::map<std::string, RolePaint, std::less<>> roles = {
      {"ground", {"CourseGround", {0.55f, 0.55f, 0.58f, 1.0f}}},
      {"truss", {"CourseTruss", {0.9f, 0.55f, 0.15f, 1.0f}}},
      {"slope", {"CourseSlope", {0.35f, 0.65f, 0.35f, 1.0f}}},
      {"kill", {"CourseKill", RoleColors::kKill}},
      {"instantDeath", {"CourseInstantDeath", RoleColors::kInstantDeath}},
      {"platform", {"CoursePlatform", {0.2f, 0.4f, 0.85f, 1.0f}}},
      {"ledge", {"CourseLedge", {0.6f, 0.6f, 0.4f, 1.0f}}},
      {"hurdle", {"CourseHurdle", {0.8f, 0.8f, 0.8f, 1.0f}}},
      {"jetpackPad", {"CourseJetpackPad", {0.2f, 0.8f, 0.9f, 0.6f}}},
      {"goal", {"CourseGoal", RoleColors::kGoal}},
      {"solid", {"CourseBlock", {0.7f, 0.7f, 0.7f, 1.0f}}},
  };
  // Indexed by the numeric value of CoursePieceKind, so the entries must keep the enum's order,
  // and a new kind needs an entry here.
  static const char* kindRoles[] = {"solid", "truss", "slope", "kill", "instantDeath",
                                    "platform", "jetpackPad", "goal"};
  const std::string_view role =
      piece.role.empty() ? kindRoles[static_cast<int>(piece.kind)] : std::string_view(piece.role);
  const auto it = roles.find(role);
  // An unknown role is not an error: it is painted as a plain "solid" block.
  return it != roles.end() ? it->second : roles.at("solid");
}

engine::BoxCollider& BuildPiece(engine::Runtime& runtime, const CoursePiece& piece) {
  const RolePaint paint = PaintOf(piece);
  // A ramp's position is where its top face meets the ground, not its centre as for the other
  // pieces. It returns early, so it gets no layer, tag or component.
  if (piece.kind == CoursePieceKind::Ramp) {
    return Ramp(runtime, piece.name, piece.position, piece.direction, piece.degrees, piece.size,
                paint.material, paint.color);
  }
  engine::BoxCollider& box = Block(runtime, piece.name, piece.position, piece.size,
                                   engine::QuatIdentity, paint.material, paint.color);
  engine::GameObject& go = box.gameObject();
  switch (piece.kind) {
    case CoursePieceKind::Truss:
      go.SetLayer(kTrussLayer);
      break;
    case CoursePieceKind::Kill:
      go.SetTag(kDefaultKillTag);
      break;
    case CoursePieceKind::InstantDeath:
      go.SetTag(std::string(kInstantDeathTag));
      break;
    case CoursePieceKind::Platform:
      // PingPongPlatform looks for this mover in its Awake.
      go.AddComponent<engine::KinematicMover>();
      go.AddComponentWith<PingPongPlatform>([&](PingPongPlatform& p) {
        p.from = piece.position;
        p.to = piece.to;
        p.speed = piece.speed;
      });
      break;
    case CoursePieceKind::JetpackPad:
      // A trigger lets characters pass into the volume and reports the entry, which the pad and
      // the goal both rely on.
      box.SetTrigger(true);
      go.AddComponent<JetpackPad>();
      break;
    case CoursePieceKind::Goal:
      box.SetTrigger(true);
      go.AddComponent<CourseGoal>();
      break;
    default:
      break;
  }
  return box;
}

// Keeps the pieces the tests and the scene reach by name.
void NotePiece(TestCourse& course, const CoursePiece& piece, engine::BoxCollider& box) {
  // Maps a piece's name to the TestCourse field that receives its collider. A name not listed here
  // is simply not recorded, so a renamed piece leaves its field as it was.
  static const std::map<std::string, engine::BoxCollider* TestCourse::*, std::less<>> named = {
      {"Ground", &TestCourse::ground},
      {"GentleSlope", &TestCourse::gentleSlope},
      {"SteepSlope", &TestCourse::steepSlope},
      {"KillBlock", &TestCourse::killBlock},
      {"InstantDeathBlock", &TestCourse::instantDeathBlock},
      {"LedgeBlock", &TestCourse::ledgeBlock},
      {"Hurdle", &TestCourse::hurdle},
      {"LaneKillBlock", &TestCourse::laneKillBlock},
      {"JetpackPad", &TestCourse::jetpackPad},
      {"Island", &TestCourse::island},
  };
  if (piece.kind == CoursePieceKind::Truss) course.trussBoxes.push_back(&box);
  // The first platform and the first goal are kept, while every truss is collected. For the named
  // fields below it is the reverse: of two pieces with one name, the later wins.
  if (piece.kind == CoursePieceKind::Platform && !course.platform) {
    course.platform = box.gameObject().GetComponent<engine::KinematicMover>();
  }
  if (piece.kind == CoursePieceKind::Goal && !course.goal) {
    course.goal = box.gameObject().GetComponent<CourseGoal>();
  }
  if (const auto it = named.find(piece.name); it != named.end()) course.*(it->second) = &box;
}

void BuildRoute(engine::Runtime& runtime, const TestCourseLayout& layout, TestCourseBuild build,
                TestCourse& course) {
  // Nodes are all created before any link is made, so a waypoint can point to one further down the
  // route or back to an earlier one. If a name occurs twice, links go to the later node.
  std::map<std::string, Waypoint*, std::less<>> byName;
  for (const CourseWaypoint& w : layout.route) {
    engine::GameObject& go = runtime.CreateGameObject(w.name);
    go.transform().SetPosition(w.position);
    Waypoint* node = &go.AddComponent<Waypoint>();
    course.waypoints.push_back(node);
    byName[w.name] = node;
  }
  // Names were checked when the layout was read; a layout made in code may
  // still name a node that is not there.
  auto find = [&](const std::string& name) -> Waypoint* {
    const auto it = byName.find(name);
    if (it != byName.end()) return it->second;
    engine::Log::Error("TestCourse", "the route has no waypoint \"{}\"", name);
    return nullptr;
  };
  // Index `i` serves both lists, which holds because the loop above added one node per route entry
  // to an empty `course.waypoints`.
  for (std::size_t i = 0; i < layout.route.size(); ++i) {
    const CourseWaypoint& w = layout.route[i];
    for (const std::string& next : w.next) {
      if (Waypoint* n = find(next)) course.waypoints[i]->AddNextWaypoint(n->gameObject());
    }
    // Race links are added on top of the ordinary ones, not in place of them.
    if (!build.race) continue;
    for (const std::string& next : w.raceNext) {
      if (Waypoint* n = find(next)) course.waypoints[i]->AddNextWaypoint(n->gameObject());
    }
  }
  for (const CourseCheckpoint& c : layout.checkpoints) {
    Waypoint* w = find(c.waypoint);
    // A checkpoint with an unknown waypoint is dropped before anything is created. Numbering uses
    // the count built so far, so names stay consecutive: if the second of three is dropped, the
    // others are Checkpoint0 and Checkpoint1.
    if (!w) continue;
    engine::GameObject& go =
        runtime.CreateGameObject("Checkpoint" + std::to_string(course.checkpoints.size()));
    go.transform().SetPosition(w->position() + Vec3(0.0f, c.height, 0.0f));
    go.transform().SetLocalScale(c.size);
    go.SetTag(kCheckpointTag);
    go.AddComponent<engine::BoxCollider>().SetTrigger(true);
    // See-through volumes.
    Paint(runtime, go, "CourseCheckpoint", RoleColors::kCheckpointAhead);
    course.checkpoints.push_back(&go);
    // Pushed together with the volume, so the same index in both lists means the same checkpoint.
    course.checkpointWaypoints.push_back(w);
  }
}

void BuildLayout(engine::Runtime& runtime, const TestCourseLayout& layout, TestCourseBuild build,
                 TestCourse& course) {
  engine::PhysicsWorld::Of(runtime).layers().SetName(kTrussLayer, kTrussLayerName);
  engine::PhysicsWorld::Of(runtime).layers().SetName(kCharacterLayer, kCharacterLayerName);
  course.start = layout.start;
  course.killHeight = layout.killHeight;
  for (const CoursePiece& piece : layout.pieces) {
    // BuildPiece runs first, as an argument, so the mover or goal that NotePiece looks up is
    // already on the object.
    NotePiece(course, piece, BuildPiece(runtime, piece));
  }
  BuildRoute(runtime, layout, build, course);
  // Two-metre checks, so that running and distance read on the floor.
  if (course.ground) {
    auto ground =
        course.ground->gameObject().GetComponent<engine::MeshRenderer>()->sharedMaterial();
    // This edits the shared material, so any other piece painted with the ground's material shows
    // the checks too.
    ground->SetFloat(engine::kCheckerSizeProperty, 2.0f);
    ground->SetColor(engine::kCheckerColorProperty, {0.45f, 0.48f, 0.5f, 1.0f});
  }
}

}  // namespace

TestCourse BuildTestCourse(engine::Runtime& runtime, TestCourseBuild build) {
  return BuildTestCourse(runtime, LoadTestCourseLayout(), build);
}

TestCourse BuildTestCourse(engine::Runtime& runtime, const TestCourseLayout& layout,
                           TestCourseBuild build) {
  TestCourse course;
  // One Build covers the whole course, so components are configured, such as a platform's end
  // points, before they awake. The returned struct only points at the objects and does not own
  // them.
  runtime.Build([&] { BuildLayout(runtime, layout, build, course); });
  return course;
}

}  // namespace tmpl
