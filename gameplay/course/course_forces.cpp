// Obstacle-course pushes on the course, in a lane of their own right of the
// route (x = 32, from z = 7 to 28, walked with "up"): a conveyor belt, two
// overlapping wind zones (the second pushes only on the ground) and a big
// hover fan with its hover zone settings; right of the fan a jump pad that
// launches toward the start. Each has an arrow
// along its push whose texture scrolls, and a label. The player carries the
// four receivers.
//
// Trace lines: `game launch <pad> x<multiplier>` when the player touches
// the pad, `game fan_hover enter`, `game fan_hover top` (the hover height
// reached) and `game fan_hover leave`.

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/physics/collider.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/render/material_library.h"
#include "engine/render/mesh_renderer.h"
#include "frame/trace/game_trace.h"
#include "gameplay/course/course_build.h"
#include "gameplay/course/course_labels.h"
#include "gameplay/forces/big_fan_receive.h"
#include "gameplay/forces/conveyor_receive.h"
#include "gameplay/forces/fan_receive.h"
#include "gameplay/forces/force_markers.h"
#include "gameplay/forces/jump_force_receive.h"
#include "gameplay/forces/texture_scroller.h"
#include "gameplay/hooks/school_escape_hooks.h"

namespace gameplay {
namespace {

using engine::Color;
using engine::Vec3;

constexpr float kLaneX = 32.0f;
constexpr float kFanZ = 26.0f;
// The pad stands right of the fan, launching toward the start.
constexpr float kPadX = 37.0f;
constexpr float kPadZ = 21.0f;
// A push is added to the velocity every physics step (push x dt) and the
// normal movement's ground sharpness (15 / s) eases it away again, so a
// character on the ground drifts at about 0.08 x Speed: these carry it at
// 2 to 3 m/s, where the defaults (3) would barely move it.
constexpr float kBeltSpeed = 30.0f;        // m/s
constexpr float kWindSpeed = 20.0f;        // m/s
constexpr float kGroundWindSpeed = 25.0f;  // m/s

const Color kBeltColor{0.3f, 0.3f, 0.35f, 1.0f};         // dark grey
const Color kWindColor{0.55f, 0.85f, 1.0f, 0.3f};        // see-through light blue
const Color kGroundWindColor{0.35f, 0.55f, 1.0f, 0.3f};  // see-through blue
const Color kPadColor{1.0f, 0.35f, 0.7f, 1.0f};          // pink
const Color kFanColor{0.95f, 0.95f, 0.95f, 1.0f};        // white
const Color kHoverColor{0.7f, 1.0f, 0.7f, 0.25f};        // see-through green
const Color kArrowColor{1.0f, 0.85f, 0.2f, 1.0f};        // yellow

engine::GameObject& Block(engine::Runtime& runtime, const std::string& name, const Vec3& centre,
                          const Vec3& size, const Color& color) {
  engine::GameObject& go = runtime.CreateGameObject(name);
  go.transform().SetPosition(centre);
  go.transform().SetLocalScale(size);
  auto material = runtime.Service<engine::MaterialLibrary>().Get("CourseForces" + name);
  material->SetColor(color);
  auto& renderer = go.AddComponent<engine::MeshRenderer>();
  renderer.SetMesh(engine::Mesh::Primitive(engine::PrimitiveType::Cube));
  renderer.SetSharedMaterial(material);
  return go;
}

// A trigger volume of `size` (scale 1, the look on a child).
engine::GameObject& Volume(engine::Runtime& runtime, const std::string& name, const Vec3& centre,
                           const Vec3& size, const Color& color) {
  engine::GameObject& go = runtime.CreateGameObject(name);
  go.transform().SetPosition(centre);
  go.AddComponentWith<engine::BoxCollider>([&](engine::BoxCollider& b) {
    b.SetSize(size);
    b.SetTrigger(true);
  });
  engine::GameObject& look = Block(runtime, name + " look", centre, size, color);
  look.transform().SetParent(&go.transform(), true);
  return go;
}

// A flat arrow on the ground along z from `from`, `length` long (toward -z
// when negative), with a scrolling texture and a row of chevrons over it.
void Arrow(engine::Runtime& runtime, const std::string& name, const Vec3& from, float length,
           float scrollSpeed) {
  engine::GameObject& arrow =
      Block(runtime, name + " arrow", from + Vec3(0.0f, 0.0f, length * 0.5f),
            {0.5f, 0.02f, std::abs(length)}, kArrowColor);
  arrow.AddComponent<TextureScroller>().scrollSpeed = scrollSpeed;
  AddCourseLabel(runtime, length < 0.0f ? "v v v" : "^ ^ ^", from + Vec3(0.0f, 0.4f, length * 0.5f), kArrowColor);
}

// Writes the launch line when the player touches the pad.
class CoursePadTrace : public engine::Component {
 public:
  void OnTriggerEnter(engine::Collider& other) override {
    if (!other.gameObject().GetComponent<JumpForceReceive>()) return;
    const auto* pad = gameObject().GetComponent<JumpObject>();
    frame::GameTrace::Write("launch", fmt::format("{} x{}", gameObject().name(),
                                                  pad ? pad->multipleAirSpeed : 0.0f));
  }
};

// Writes the player's hover lines: entering the first zone, reaching the
// hover height, leaving the last zone.
class CourseHoverTrace : public engine::Component {
 public:
  engine::Ref<BigFanReceive> fan;

  void Update() override {
    BigFanReceive* f = fan.Get();
    if (!f) return;
    const bool hovering = f->zoneCount() > 0;
    if (hovering && !hovering_) frame::GameTrace::Write("fan_hover", "enter");
    if (!hovering && hovering_) frame::GameTrace::Write("fan_hover", "leave");
    if (!hovering) top_ = false;
    if (hovering && !top_ &&
        f->targetHeight() - transform().position().y <= BigFanReceive::kLiftTolerance) {
      top_ = true;
      frame::GameTrace::Write("fan_hover", "top");
    }
    hovering_ = hovering;
  }

 private:
  bool hovering_ = false;
  bool top_ = false;
};

}  // namespace

void BuildCourseForces(CourseBuild& build) {
  engine::Runtime& runtime = build.runtime;
  engine::GameObject& player = *build.player.object;
  player.AddComponent<ConveyorReceive>();
  player.AddComponent<FanReceive>();
  auto& fan = player.AddComponent<BigFanReceive>();
  player.AddComponent<JumpForceReceive>();
  player.AddComponent<CourseHoverTrace>().fan = &fan;

  // The belt carries along +z.
  const Vec3 beltSize{3.0f, 0.1f, 6.0f};
  engine::GameObject& belt = Block(runtime, "Conveyor", {kLaneX, 0.05f, 10.0f}, beltSize, kBeltColor);
  belt.AddComponent<engine::BoxCollider>();
  belt.AddComponentWith<ConveyorSurface>([](ConveyorSurface& c) {
    c.LocalDirection = {0.0f, 0.0f, 1.0f};
    c.Speed = kBeltSpeed;
  });
  Arrow(runtime, "Conveyor", {kLaneX, 0.11f, 7.5f}, 5.0f, 1.0f);
  AddCourseLabel(runtime, "Conveyor", {kLaneX, 1.6f, 10.0f}, Color::White());

  // Two wind zones over each other for 2 m; the second blows only on the
  // ground, so a jump inside it leaves only the first.
  const Vec3 windSize{4.0f, 3.0f, 4.0f};
  Volume(runtime, "Wind", {kLaneX, 1.5f, 16.0f}, windSize, kWindColor)
      .AddComponentWith<WindZone>([](WindZone& w) {
        w.LocalDirection = {0.0f, 0.0f, 1.0f};
        w.Speed = kWindSpeed;
      });
  Volume(runtime, "GroundWind", {kLaneX, 1.5f, 18.0f}, windSize, kGroundWindColor)
      .AddComponentWith<WindZone>([](WindZone& w) {
        w.LocalDirection = {0.0f, 0.0f, 1.0f};
        w.Speed = kGroundWindSpeed;
        w.affectAir = false;
      });
  Arrow(runtime, "Wind", {kLaneX - 1.0f, 0.02f, 14.5f}, 5.0f, 0.6f);
  Arrow(runtime, "GroundWind", {kLaneX + 1.0f, 0.02f, 16.5f}, 5.0f, 0.8f);
  AddCourseLabel(runtime, "Wind", {kLaneX - 1.0f, 3.6f, 15.0f}, Color::White());
  AddCourseLabel(runtime, "Wind (ground only)", {kLaneX + 1.0f, 3.2f, 19.0f}, Color::White());

  // The big fan: its base on the ground and the hover zone above it.
  Block(runtime, "BigFan", {kLaneX, 0.15f, kFanZ}, {3.0f, 0.3f, 3.0f}, kFanColor);
  Volume(runtime, "HoverZone", {kLaneX, 6.0f, kFanZ}, {5.0f, 12.0f, 5.0f}, kHoverColor)
      .AddComponent<SchoolEscape_FanHoverZone>();
  engine::GameObject& up = Block(runtime, "BigFan arrow", {kLaneX, 4.0f, kFanZ}, {0.3f, 6.0f, 0.3f},
                                 kArrowColor);
  up.AddComponent<TextureScroller>().scrollSpeed = 1.0f;
  AddCourseLabel(runtime, "Big fan", {kLaneX, 1.2f, kFanZ - 1.8f}, Color::White());

  // The jump pad beside the fan, walked onto back toward the start (a
  // launch flies on some 6 m): a flat pad with the launching trigger over it.
  const Vec3 padAt{kPadX, 0.0f, kPadZ};
  Block(runtime, "JumpPad look", padAt + Vec3(0.0f, 0.05f, 0.0f), {2.5f, 0.1f, 2.5f}, kPadColor);
  engine::GameObject& pad = runtime.CreateGameObject("JumpPad");
  pad.transform().SetPosition(padAt + Vec3(0.0f, 0.5f, 0.0f));
  pad.AddComponentWith<engine::BoxCollider>([](engine::BoxCollider& b) {
    b.SetSize({2.5f, 1.0f, 2.5f});
    b.SetTrigger(true);
  });
  pad.AddComponent<JumpObject>().multipleAirSpeed = 1.75f;
  pad.AddComponent<CoursePadTrace>();
  Arrow(runtime, "JumpPad", padAt + Vec3(0.0f, 0.02f, 4.5f), -3.0f, 1.5f);
  AddCourseLabel(runtime, "Jump pad", padAt + Vec3(0.0f, 1.6f, 0.0f), Color::White());

  build.help.AddLine("Belt, wind, pad, fan: right of the route");
}

}  // namespace gameplay
