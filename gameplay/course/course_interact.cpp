// Proximity interaction on the course: the player is the actor; the one
// interact button (a main button and two sub-buttons) rides a screen
// indicator; by the lane stand a sign near W0 (its enter action applies
// a three-name set and sets up the sub-buttons), a chest that opens a popup
// and a locked door that only shows a toast. Every checkpoint has a label
// turned to the screen, and an arrow points at the next checkpoint.
//
// Trace lines: `game interact_enter <name>`, `game interact <name>
// button=<label>`, `game interact_exit <name>`.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/math/color.h"
#include "engine/render/material_library.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/world_text.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "frame/hub/popup_layouts.h"
#include "frame/popup/base_popup.h"
#include "frame/popup/ui_build.h"
#include "frame/toast/ui_notify.h"
#include "frame/trace/game_trace.h"
#include "frame/util/routine_host.h"
#include "gameplay/course/course_build.h"
#include "gameplay/indicators/billboard_registry.h"
#include "gameplay/indicators/interact_buttons_setup.h"
#include "gameplay/indicators/screen_indicator.h"
#include "gameplay/interact/event_interact.h"
#include "gameplay/interact/indicator_controller.h"
#include "gameplay/interact/popup_interact.h"

namespace gameplay {
namespace {

using engine::Color;
using engine::Vec2;
using engine::Vec3;

const std::vector<std::vector<std::string>> kSignNames = {{"Look", "Read", "Wave"}};

void Trace(const std::string& event, const std::string& fields) {
  frame::GameTrace::Write(event, fields);
}

void Toast(const std::string& text) {
  if (frame::UINotify* toast = frame::UINotify::Instance()) toast->ShowNotify(text);
}

// Registers its object with the billboard registry while enabled.
class CourseBillboardLabel : public engine::Component {
 public:
  void OnEnable() override { BillboardRegistry::RegisterLabel(transform()); }
  void OnDisable() override { BillboardRegistry::UnregisterLabel(transform()); }
};

// Points the course's arrow at the checkpoint after the player's, then at
// the goal.
class CourseNextCheckpoint : public engine::Component {
 public:
  engine::Ref<tmpl::Parkour_CheckpointManager> manager;
  std::vector<engine::Ref<engine::GameObject>> targets;  // the checkpoints, then the goal
  engine::Ref<CustomScreenIndicator> indicator;

  void Update() override {
    tmpl::Parkour_CheckpointManager* m = manager.Get();
    CustomScreenIndicator* arrow = indicator.Get();
    if (!m || !arrow || targets.empty()) return;
    const int next = std::clamp(m->PlayerCheckpointIndex() + 1, 0, static_cast<int>(targets.size()) - 1);
    arrow->target = targets[static_cast<std::size_t>(next)];
  }
};

class CourseChestPopup : public frame::BasePopup {};

// A block without a collider, for scenery the player walks past.
engine::GameObject& Prop(engine::Runtime& runtime, const std::string& name, const Vec3& centre,
                         const Vec3& size, const Color& color) {
  engine::GameObject& go = runtime.CreateGameObject(name);
  go.transform().SetPosition(centre);
  engine::GameObject& body = runtime.CreateGameObject(name + " Body", &go.transform());
  body.transform().SetLocalPosition({0.0f, size.y * 0.5f, 0.0f});
  body.transform().SetLocalScale(size);
  auto material = runtime.Service<engine::MaterialLibrary>().Get("CourseInteract" + name);
  material->SetColor(color);
  auto& renderer = body.AddComponent<engine::MeshRenderer>();
  renderer.SetMesh(engine::Mesh::Primitive(engine::PrimitiveType::Cube));
  renderer.SetSharedMaterial(material);
  return go;
}

// A world label registered with the billboard registry. The text is on a
// child turned half round: the registry turns the label's forward toward the
// viewer, and a world text reads from behind its plane.
void BillboardLabel(engine::Runtime& runtime, const std::string& text, const Vec3& at,
                    const Color& color) {
  engine::GameObject& go = runtime.CreateGameObject("Billboard " + text);
  go.transform().SetPosition(at);
  go.AddComponent<CourseBillboardLabel>();
  engine::GameObject& face = runtime.CreateGameObject("Text", &go.transform());
  face.transform().SetLocalRotation(engine::Euler(0.0f, 180.0f, 0.0f));
  auto& label = face.AddComponent<engine::WorldText>();
  label.SetText(text);
  label.SetColor(color);
  label.SetFontSize(40);
  label.SetCharacterSize(0.1f);
}

// An interactable beside the lane that writes its enter and exit lines.
EventInteract& Interactable(engine::Runtime& runtime, const std::string& name, const Vec3& at,
                            const Vec3& size, const Color& color, const std::string& buttonName) {
  engine::GameObject& go = Prop(runtime, name, at, size, color);
  BillboardLabel(runtime, name, at + Vec3(0.0f, size.y + 0.8f, 0.0f), Color::White());
  engine::GameObject& point = runtime.CreateGameObject(name + " Button", &go.transform());
  point.transform().SetLocalPosition({0.0f, size.y + 0.3f, 0.0f});
  return go.AddComponentWith<EventInteract>([&](EventInteract& e) {
    e.nameIndicator = buttonName;
    e.posIndicator = &point;
    e.OnEnterAction = [name] { Trace("interact_enter", name); };
    e.OnExitAction = [name] { Trace("interact_exit", name); };
    e.SetInteractAction([name, buttonName] { Trace("interact", name + " button=" + buttonName); });
  });
}

CourseChestPopup& ChestPopup(engine::Transform& popups) {
  using frame::UiBuild;
  engine::RectTransform& root = UiBuild::Fill("ChestPopup", popups);
  engine::Image& bg = UiBuild::Image("Bg", root.transform(), UiBuild::kCentre, {0, 0}, {720, 1280},
                                     "backdrop", Color{0, 0, 0, 0.5f});
  engine::RectTransform& body = UiBuild::Rect("Main", root.transform(), UiBuild::kCentre, {0, 0},
                                              {520, 360});
  engine::CanvasGroup& group = body.gameObject().AddComponent<engine::CanvasGroup>();
  UiBuild::Image("Panel", body.transform(), UiBuild::kCentre, {0, 0}, {520, 360}, "panel",
                 Color{0.55f, 0.35f, 0.15f, 1.0f});
  engine::Text& title = UiBuild::Label("Title", body.transform(), UiBuild::kTop, {0, -60},
                                       {480, 80}, "Treasure chest", 44);
  UiBuild::Label("Content", body.transform(), UiBuild::kCentre, {0, 10}, {480, 120},
                 "Empty... for now!", 34);
  engine::Button& close = UiBuild::Button("Close", body.transform(), UiBuild::kBottom, {0, 60},
                                          {200, 70}, "button_red", "Close");
  auto& popup = root.gameObject().AddComponentWith<CourseChestPopup>([&](CourseChestPopup& p) {
    p.bg = &bg;
    p.main = &group;
    p.btnClose = &close;
    p.popup = &title;
  });
  root.gameObject().SetActive(false);
  return popup;
}

// The look of the next-checkpoint arrow: "Next" over the checkpoint on
// screen, an arrow turning with the pointing angle at the edge.
engine::Prefab NextMarkerOnScreen() {
  return [](engine::GameObject& root) {
    engine::RectTransform::Require(root).SetSizeDelta({0, 0});
    frame::UiBuild::Label("Label", root.transform(), frame::UiBuild::kCentre, {0, 0}, {200, 50},
                          "Next \xE2\x96\xBC", 32);
  };
}

engine::Prefab NextMarkerOffScreen() {
  return [](engine::GameObject& root) {
    engine::RectTransform::Require(root).SetSizeDelta({0, 0});
    engine::Image& arrow = frame::UiBuild::Image("Arrow", root.transform(), frame::UiBuild::kCentre,
                                                 {0, 0}, {70, 34}, "arrow", Color{1.0f, 0.6f, 0.1f, 1.0f});
    arrow.SetRaycastTarget(false);
    frame::UiBuild::Label("Label", arrow.transform(), frame::UiBuild::kCentre, {0, 0}, {70, 34},
                          "\xE2\x96\xB6", 28);
  };
}

}  // namespace

void BuildCourseInteract(CourseBuild& build) {
  engine::Runtime& runtime = build.runtime;
  // The proximity scan runs on the routine host of the boot scene; a course
  // opened on its own brings one.
  if (!frame::RoutineHost::Instance()) {
    runtime.CreateGameObject("RoutineHost").AddComponent<frame::RoutineHost>();
  }
  if (!frame::UINotify::Instance()) frame::PopupLayouts::Toasts(build.popups, 3);

  engine::Canvas* hud = build.hud.gameObject().GetComponent<engine::Canvas>();
  runtime.CreateGameObject("Billboards").AddComponent<BillboardRegistry>();

  AddInteractButtons(runtime, hud, *build.player.object);

  // The sign near W0: its names and sub-buttons come from its enter action.
  const Vec3 w0 = build.course.waypoints.empty() ? Vec3(20, 0, -10)
                                                 : build.course.waypoints.front()->position();
  EventInteract& sign = Interactable(runtime, "Sign", w0 + Vec3(-2.2f, 0.0f, 6.0f), {1.2f, 1.6f, 0.2f},
                                     Color{0.2f, 0.6f, 1.0f, 1.0f}, "Look");
  sign.OnEnterAction = [s = engine::Ref<EventInteract>(&sign)] {
    Trace("interact_enter", "Sign");
    IndicatorController* controller = IndicatorController::Instance();
    EventInteract* self = s.Get();
    if (!controller || !self) return;
    controller->ApplyNameSet(0, 3, kSignNames);
    controller->SetupSubButton(nullptr, [] {
      Trace("interact", "Sign button=Read");
      Toast("Welcome to the gameplay course!");
    }, false, false, 0);
    controller->SetupSubButton(nullptr, [] {
      Trace("interact", "Sign button=Wave");
      Toast("The sign waves back.");
    }, false, false, 1);
    self->UpdateText = false;
  };
  sign.SetInteractAction([] {
    Trace("interact", "Sign button=Look");
    Toast("A sign with two buttons.");
  });

  // The chest opens its popup.
  CourseChestPopup& popup = ChestPopup(build.popups);
  EventInteract& chest = Interactable(runtime, "Chest", w0 + Vec3(-3.5f, 0.0f, 14.0f), {1.4f, 0.9f, 0.9f},
                                      Color{0.75f, 0.5f, 0.15f, 1.0f}, "Open");
  chest.gameObject().AddComponentWith<PopupInteract>([&](PopupInteract& p) {
    p.m_popup = &popup;
    p.m_interact = &chest;
  });

  // The locked door only shows its toast.
  EventInteract& door = Interactable(runtime, "Locked door", w0 + Vec3(3.5f, 0.0f, 20.0f),
                                     {1.6f, 2.4f, 0.3f}, Color{0.45f, 0.25f, 0.1f, 1.0f}, "Open");
  door.canInteract = false;

  // A label per checkpoint and the arrow to the next one.
  std::vector<engine::Ref<engine::GameObject>> targets;
  for (std::size_t i = 0; i < build.course.checkpoints.size(); ++i) {
    engine::GameObject* checkpoint = build.course.checkpoints[i];
    BillboardLabel(runtime, "Checkpoint " + std::to_string(i),
                   checkpoint->transform().position() + Vec3(0.0f, 4.5f, 0.0f),
                   Color{0.6f, 1.0f, 0.6f, 1.0f});
    targets.emplace_back(checkpoint);
  }
  if (build.course.goal) targets.emplace_back(&build.course.goal->gameObject());
  engine::GameObject& next = runtime.CreateGameObject("NextCheckpointArrow");
  auto& arrow = next.AddComponentWith<CustomScreenIndicator>([&](CustomScreenIndicator& i) {
    i.canvas = hud;
    i.onScreenTemplate = NextMarkerOnScreen();
    i.offScreenTemplate = NextMarkerOffScreen();
    i.settings().onScreen.offset = {0.0f, 40.0f};
    i.settings().offScreen.rotateWithAngle = true;
  });
  next.AddComponentWith<CourseNextCheckpoint>([&](CourseNextCheckpoint& n) {
    n.manager = &build.checkpoints;
    n.targets = targets;
    n.indicator = &arrow;
  });

  build.help.AddLine("Sign, chest, door: walk up, tap the buttons");
}

}  // namespace gameplay
