// The level props and motions on the course, in a lane of their own behind
// the start (x = 20, from z = -13 towards -40, where the player walks with
// "down"): a lift (a moving platform from its own position by an offset)
// up to a ledge, three breakable tiles over the gap to the next ledge, a
// pair of closing walls and a swinging barrier on the ground beyond; beside
// the lane a turntable on a tilted axis and a crate carried round a smooth
// loop of five points. The course timer on the HUD counts the time since
// the scene started. The player carries a BreakContactReporter.
//
// Trace lines: "ride <platform>" when the player gets carried by a prop
// platform, "touch <tile>" when a breakable contact begins, "crumble
// <tile>" when a tile is gone and "revive <tile>" when it is back.

#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/math/color.h"
#include "engine/motor/character_motor.h"
#include "engine/motor/kinematic_mover.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/render/material_library.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/world_text.h"
#include "engine/ui/text.h"
#include "frame/popup/ui_build.h"
#include "frame/trace/game_trace.h"
#include "gameplay/course/course_build.h"
#include "gameplay/motion/motion_utils.h"
#include "gameplay/props/break_contact_reporter.h"
#include "gameplay/props/breakable_platform_manager.h"
#include "gameplay/props/closing_walls.h"
#include "gameplay/props/moving_platform.h"
#include "gameplay/props/rotating_platform.h"
#include "gameplay/props/sequence_players.h"

namespace gameplay {
namespace {

using engine::Color;
using engine::Vec3;

constexpr float kLaneX = 20.0f;
constexpr float kLedgeTop = 3.0f;

const Color kPropColor{0.55f, 0.35f, 0.75f, 1.0f};      // platforms: violet
const Color kLedgeColor{0.6f, 0.6f, 0.65f, 1.0f};       // ledges: grey
const Color kBreakableColor{0.85f, 0.55f, 0.2f, 1.0f};  // tiles: orange
const Color kHazardColor{0.8f, 0.25f, 0.3f, 1.0f};      // walls and barrier: red
const Color kCarriedColor{0.25f, 0.75f, 0.7f, 1.0f};    // the carried crate: teal

void Paint(engine::Runtime& runtime, engine::GameObject& go, const std::string& material,
           const Color& color, engine::PrimitiveType shape = engine::PrimitiveType::Cube) {
  auto shared = runtime.Service<engine::MaterialLibrary>().Get(material);
  shared->SetColor(color);
  auto& renderer = go.AddComponent<engine::MeshRenderer>();
  renderer.SetMesh(engine::Mesh::Primitive(shape));
  renderer.SetSharedMaterial(shared);
}

// A box of `size` at scale 1 (the breakable tiles scale to nothing and
// back to 1), its cube mesh on a child scaled to the size.
engine::GameObject& Box(engine::Runtime& runtime, const std::string& name, const Vec3& center,
                        const Vec3& size, const std::string& material, const Color& color,
                        engine::Transform* parent = nullptr) {
  engine::GameObject& go = runtime.CreateGameObject(name, parent);
  if (parent) {
    go.transform().SetLocalPosition(center);
  } else {
    go.transform().SetPosition(center);
  }
  go.AddComponentWith<engine::BoxCollider>([&](engine::BoxCollider& b) { b.SetSize(size); });
  engine::GameObject& mesh = runtime.CreateGameObject(name + " mesh", &go.transform());
  mesh.transform().SetLocalScale(size);
  Paint(runtime, mesh, material, color);
  return go;
}

void Label(engine::Runtime& runtime, const std::string& text, const Vec3& at) {
  engine::GameObject& go = runtime.CreateGameObject("Label " + text);
  go.transform().SetPosition(at);
  auto& label = go.AddComponent<engine::WorldText>();
  label.SetText(text);
  label.SetColor(Color::White());
  label.SetFontSize(40);
  label.SetCharacterSize(0.1f);
}

// Minutes and seconds since the scene started, on the HUD.
class CourseTimer : public engine::Component {
 public:
  engine::Ref<engine::Text> text;
  void Start() override { start_ = engine::Time::time(); }
  void Update() override {
    if (engine::Text* t = text.Get()) MotionUtils::SetTimerText(*t, engine::Time::time() - start_);
  }

 private:
  float start_ = 0.0f;
};

// The trace lines of the props lane.
class CoursePropsTrace : public engine::Component {
 public:
  engine::Ref<engine::CharacterMotor> player;
  std::vector<engine::Ref<engine::GameObject>> tiles;

  void OnEnable() override {
    touches_ = BreakContactReporter::OnBreakContact().Connect(
        [](engine::GameObject& go) { frame::GameTrace::Write("touch", go.name()); });
  }
  void OnDisable() override { touches_.Disconnect(); }
  void Update() override {
    engine::KinematicMover* mover = nullptr;
    if (engine::CharacterMotor* motor = player.Get()) mover = motor->attachedMover();
    if (mover != riding_) {
      riding_ = mover;
      const engine::GameObject& go = mover ? mover->gameObject() : gameObject();
      if (mover && (go.GetComponent<MovingPlatform>() || go.GetComponent<RotatingPlatform>())) {
        frame::GameTrace::Write("ride", go.name());
      }
    }
    gone_.resize(tiles.size(), false);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
      const engine::GameObject* tile = tiles[i].Get();
      if (!tile || tile->activeSelf() != gone_[i]) continue;
      gone_[i] = !gone_[i];
      frame::GameTrace::Write(gone_[i] ? "crumble" : "revive", tile->name());
    }
  }

 private:
  engine::ScopedConnection touches_;
  const engine::KinematicMover* riding_ = nullptr;
  std::vector<bool> gone_;
};

}  // namespace

void BuildCourseProps(CourseBuild& build) {
  engine::Runtime& runtime = build.runtime;

  // The lift: from where it stands up by 2.5 to the first ledge's top, 2 s
  // up, 2 s waiting, 2 s down, 2 s waiting.
  engine::GameObject& lift =
      Box(runtime, "Lift", {kLaneX, 0.25f, -15.0f}, {4, 0.5f, 4}, "CourseProp", kPropColor);
  auto& liftMover = lift.AddComponent<engine::KinematicMover>();
  lift.AddComponentWith<MovingPlatform>([&](MovingPlatform& p) {
    p.Mover = liftMover;
    p.m_useSelfAsStart = true;
    p.m_useOffset = true;
    p.m_offset = {0, kLedgeTop - 0.5f, 0};
    p.m_moveSpeed = 1.25f;
    p.m_waitTime = 2.0f;
    p.m_startDelay = 3.0f;  // at the bottom while the race starts
    p.m_percentStart = 10.0f;
    p.m_percentEnd = 90.0f;
  });
  Label(runtime, "Lift", {kLaneX - 3.0f, 2.0f, -15.0f});

  // Two ledges with the gap between them bridged by three breakable tiles.
  Box(runtime, "LedgeA", {kLaneX, kLedgeTop / 2, -18.5f}, {4, kLedgeTop, 3}, "CourseLedge",
      kLedgeColor);
  std::vector<engine::Ref<engine::GameObject>> tiles;
  for (int i = 0; i < 3; ++i) {
    engine::GameObject& tile =
        Box(runtime, "Tile" + std::to_string(i + 1),
            {kLaneX, kLedgeTop - 0.25f, -21.25f - 2.5f * static_cast<float>(i)}, {4, 0.5f, 2.4f},
            "CourseBreakable", kBreakableColor);
    tile.SetTag(std::string(BreakContactReporter::kBreakableTag));
    tiles.emplace_back(tile);
  }
  Label(runtime, "Breakable", {kLaneX, kLedgeTop + 2.0f, -23.75f});
  Box(runtime, "LedgeB", {kLaneX, kLedgeTop / 2, -29.0f}, {4, kLedgeTop, 3}, "CourseLedge",
      kLedgeColor);
  runtime.CreateGameObject("BreakablePlatforms").AddComponent<BreakablePlatformManager>();
  build.player.object->AddComponent<BreakContactReporter>();

  // Closing walls across the ground beyond: their inner faces close from
  // 4.5 to 0.3 from the lane's middle.
  engine::GameObject& walls = runtime.CreateGameObject("ClosingWalls");
  walls.transform().SetPosition({kLaneX, 0.0f, -33.5f});
  engine::GameObject& left = Box(runtime, "LeftWall", {-6.5f, 1.5f, 0}, {4, 3, 1.5f},
                                 "CourseHazard", kHazardColor, &walls.transform());
  engine::GameObject& right = Box(runtime, "RightWall", {6.5f, 1.5f, 0}, {4, 3, 1.5f},
                                  "CourseHazard", kHazardColor, &walls.transform());
  left.AddComponent<engine::KinematicMover>();
  right.AddComponent<engine::KinematicMover>();
  walls.AddComponentWith<ClosingWalls>([&](ClosingWalls& w) {
    w.leftWall = left;
    w.rightWall = right;
    w.moveDistance = 4.2f;
  });
  Label(runtime, "Closing walls", {kLaneX, 4.0f, -33.5f});

  // A barrier swinging across the lane from a pivot over it.
  engine::GameObject& pivot = runtime.CreateGameObject("SwingPivot");
  pivot.transform().SetPosition({kLaneX, 5.0f, -37.5f});
  engine::GameObject& barrier = Box(runtime, "SwingBarrier", {0, -2.5f, 0}, {0.6f, 3.5f, 0.6f},
                                    "CourseHazard", kHazardColor, &pivot.transform());
  barrier.AddComponent<engine::KinematicMover>();
  pivot.AddComponentWith<LocalRotationSequence>([](LocalRotationSequence& s) {
    VectorTweenSetting out;
    out.startFromCurrent = false;
    out.from = {0, 0, -60};
    out.to = {0, 0, 60};
    out.duration = 1.5f;
    out.ease = engine::Ease::InOutSine;
    VectorTweenSetting back = out;
    back.from = out.to;
    back.to = out.from;
    s.m_setting = {out, back};
    s.PlayAtAwake = true;
    s.SetLoop = true;
    s.LoopCount = -1;
  });
  Label(runtime, "Swing", {kLaneX, 6.0f, -37.5f});

  // Beside the lane: a turntable on a tilted axis, and a carried crate.
  engine::GameObject& turntable = Box(runtime, "Turntable", {kLaneX + 8.0f, 0.5f, -20.0f},
                                      {5, 0.5f, 5}, "CourseProp", kPropColor);
  auto& turnMover = turntable.AddComponent<engine::KinematicMover>();
  turntable.AddComponentWith<RotatingPlatform>([&](RotatingPlatform& p) {
    p.Mover = turnMover;
    p.m_rotateAround = {0.25f, 1, 0};
    p.m_rotateAngle = 360.0f;
    p.m_rotateTime = 8.0f;
    p.m_rotateCycleMode = engine::LoopType::Restart;
  });
  Label(runtime, "Turntable", {kLaneX + 8.0f, 2.5f, -20.0f});

  engine::GameObject& crate = runtime.CreateGameObject("CarriedCrate");
  crate.transform().SetLocalScale(Vec3(0.8f));
  Paint(runtime, crate, "CourseCarried", kCarriedColor, engine::PrimitiveType::Sphere);
  const std::array<Vec3, 5> loop{Vec3(kLaneX + 6, 2, -26), Vec3(kLaneX + 10, 3, -28),
                                 Vec3(kLaneX + 12, 2, -32), Vec3(kLaneX + 8, 4, -35),
                                 Vec3(kLaneX + 5, 2, -31)};
  crate.transform().SetPosition(loop[0]);
  MotionUtils::MoveAlongPath(crate.transform(), loop, 3.0f, engine::Ease::Linear, true, true, 1.0f);
  Label(runtime, "Carried", {kLaneX + 9.0f, 5.5f, -31.0f});

  // The course timer at the top of the HUD.
  engine::Text& timerText = frame::UiBuild::Label("CourseTimer", build.hud, frame::UiBuild::kTop,
                                                  {0.0f, -40.0f}, {200.0f, 60.0f}, "0:00", 44.0f);
  timerText.gameObject().AddComponent<CourseTimer>().text = engine::Ref<engine::Text>(&timerText);

  runtime.CreateGameObject("CoursePropsTrace")
      .AddComponentWith<CoursePropsTrace>([&](CoursePropsTrace& t) {
        t.player = engine::Ref<engine::CharacterMotor>(build.player.motor);
        t.tiles = tiles;
      });
}

}  // namespace gameplay
