// The escape games' items on the course: a catalogue (the key first, a
// torch for the hand, jump boots and speed shoes), a pick-up for each on a
// row right of the lane near the start (each offers the interact button
// from its trigger box), the player's hand, the inventory bar at the bottom
// of the HUD (a slot per owned item, the held one and the active buffs
// highlighted, tap to use), and a key door across the racers' branch to
// W2a: W2a stays closed, holding every racer bound for it, until the key in
// the player's hand touches the door. A respawn keeps only the key.
//
// Trace lines: `game item_added <name>`, `game door_opened <door>`.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material_library.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/outline.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "frame/popup/ui_build.h"
#include "frame/trace/game_trace.h"
#include "frame/util/trigger_relay.h"
#include "gameplay/course/course_build.h"
#include "gameplay/course/course_labels.h"
#include "gameplay/items/door.h"
#include "gameplay/items/interact_obj.h"
#include "gameplay/items/inventory_manager.h"
#include "gameplay/items/inventory_ui.h"
#include "gameplay/items/item_base.h"
#include "gameplay/items/item_info.h"
#include "gameplay/items/player_holder.h"
#include "template/parkour/parkour_checkpoint_manager.h"
#include "template/waypoints/follow_waypoints_ai_state.h"
#include "template/waypoints/waypoint.h"

namespace gameplay {
namespace {

using engine::Color;
using engine::Vec3;

const Color kKeyColor{1.0f, 0.85f, 0.1f, 1.0f};     // gold
const Color kTorchColor{1.0f, 0.45f, 0.1f, 1.0f};   // orange
const Color kJumpColor{0.3f, 0.9f, 0.3f, 1.0f};     // green
const Color kSpeedColor{0.2f, 0.8f, 1.0f, 1.0f};    // cyan
const Color kDoorColor{0.6f, 0.3f, 0.85f, 1.0f};    // violet
const Color kLabelColor = Color::White();

// Right of the lane (x = 20), clear of its walkers and of the sign's reach.
constexpr float kPickupX = 24.5f;
// The door across the racers' branch from W1 (20, 0, 0) to W2a (17, 0, 8),
// its right end short of the lane.
constexpr Vec3 kDoorHinge{15.8f, 0.0f, 6.0f};
constexpr Vec3 kDoorSize{3.2f, 2.4f, 0.3f};

void Paint(engine::Runtime& runtime, engine::GameObject& go, const std::string& material,
           const Color& color) {
  auto shared = runtime.Service<engine::MaterialLibrary>().Get(material);
  shared->SetColor(color);
  auto& renderer = go.AddComponent<engine::MeshRenderer>();
  renderer.SetMesh(engine::Mesh::Primitive(engine::PrimitiveType::Cube));
  renderer.SetSharedMaterial(shared);
}

// A cube mesh of `size` under `parent`, centred at `at`.
engine::GameObject& Block(engine::Runtime& runtime, const std::string& name, engine::Transform& parent,
                          const Vec3& at, const Vec3& size, const Color& color) {
  engine::GameObject& mesh = runtime.CreateGameObject(name, &parent);
  mesh.transform().SetLocalPosition(at);
  mesh.transform().SetLocalScale(size);
  Paint(runtime, mesh, "CourseItems" + name, color);
  return mesh;
}

// A torch held in the hand; using it does nothing more.
class CourseTorch : public G4_ItemBase {
 public:
  void Use() override {}
};

engine::Prefab KeyTemplate() {
  return [](engine::GameObject& go) {
    engine::Runtime& runtime = go.runtime();
    go.SetTag(kKeyTag);
    go.AddComponent<G4_ItemKey>();
    Block(runtime, "Key mesh", go.transform(), {0.0f, 0.0f, 0.0f}, {0.2f, 0.2f, 0.5f}, kKeyColor);
    // A trigger reaching ahead of the player, on a body of its own so that
    // it pairs with the still door (two still colliders never do).
    go.AddComponentWith<engine::BoxCollider>([](engine::BoxCollider& b) {
      b.SetSize({0.6f, 0.8f, 1.0f});
      b.SetTrigger(true);
    });
    go.AddComponentWith<engine::Rigidbody>([](engine::Rigidbody& r) {
      r.SetKinematic(true);
    });
  };
}

engine::Prefab TorchTemplate() {
  return [](engine::GameObject& go) {
    go.AddComponent<CourseTorch>().localRot = {20.0f, 0.0f, 0.0f};
    Block(go.runtime(), "Torch mesh", go.transform(), {0.0f, 0.2f, 0.0f}, {0.12f, 0.7f, 0.12f},
          kTorchColor);
  };
}

template <typename Buff>
engine::Prefab BuffTemplate() {
  return [](engine::GameObject& go) { go.AddComponent<Buff>().isHolderItem = false; };
}

std::shared_ptr<const G4_ItemDatabase> Catalogue() {
  std::vector<G3_ItemInfo> items;
  items.push_back({"Key", "opens the violet door", "key", KeyTemplate(), false, G4_ItemType::Key});
  items.push_back({"Torch", "held in the hand", "torch", TorchTemplate(), false,
                   G4_ItemType::HandItem});
  items.push_back({"Boots", "jump higher", "boots", BuffTemplate<G4_ItemJumpHigh>(), false,
                   G4_ItemType::Buff});
  items.push_back({"Shoes", "run faster", "shoes", BuffTemplate<G4_ItemSpeed>(), false,
                   G4_ItemType::Buff});
  return std::make_shared<const G4_ItemDatabase>(std::move(items));
}

// A pick-up of one catalogue item: interacting adds it and hides the pick-up.
class CoursePickup : public G4_InteractObj {
 public:
  std::string itemName;

  void Interact() override {
    if (!playerInside()) return;
    G4_InteractObj::Interact();
    if (G4_InventoryManager* inventory = G4_InventoryManager::Instance()) inventory->AddItem(itemName);
    gameObject().SetActive(false);
  }
};

// A pick-up: its look with an outline, a trigger box around it, a label.
template <typename Pickup>
Pickup& PlacePickup(engine::Runtime& runtime, const std::string& name, const std::string& label,
                    const Vec3& at, const Color& color, const std::string& action) {
  engine::GameObject& go = runtime.CreateGameObject(name);
  go.transform().SetPosition(at);
  engine::GameObject& look = Block(runtime, name + " mesh", go.transform(), {0.0f, 0.5f, 0.0f},
                                   {0.5f, 0.5f, 0.5f}, color);
  auto& outline = look.AddComponent<engine::Outline>();
  outline.SetColor(Color::White());
  outline.SetEnabled(false);
  engine::GameObject& box = runtime.CreateGameObject(name + " trigger", &go.transform());
  box.transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
  box.AddComponentWith<engine::BoxCollider>([](engine::BoxCollider& b) {
    b.SetSize({1.4f, 2.0f, 1.4f});
    b.SetTrigger(true);
  });
  auto& relay = box.AddComponent<frame::TriggerRelay>();
  engine::GameObject& point = runtime.CreateGameObject(name + " button", &go.transform());
  point.transform().SetLocalPosition({0.0f, 1.2f, 0.0f});
  AddCourseLabel(runtime, label, at + Vec3(0.0f, 1.6f, 0.0f), kLabelColor);
  return go.AddComponentWith<Pickup>([&](Pickup& p) {
    p._triggerBox = &relay;
    p._outlines.emplace_back(&outline);
    p.actionName = action;
    p.indicatorTransform = &point;
  });
}

// The inventory bar: a row of slots along the bottom of the HUD, under the
// joystick and left of the jump button.
G4_InventoryUI& BuildBar(engine::Transform& hud) {
  using frame::UiBuild;
  engine::Image& panel = UiBuild::Image("InventoryBar", hud, UiBuild::kBottom, {0.0f, 50.0f},
                                        {400.0f, 96.0f}, "", Color{0.1f, 0.1f, 0.15f, 0.45f});
  panel.SetRaycastTarget(false);
  auto& row = panel.gameObject().AddComponent<engine::HorizontalLayoutGroup>();
  row.SetPadding({8.0f, 8.0f, 8.0f, 8.0f});
  row.SetSpacing(8.0f);
  row.SetChildAlignment(engine::TextAnchor::MiddleCenter);
  auto& bar = panel.gameObject().AddComponent<G4_InventoryUI>();
  bar.slotParent = &panel.gameObject();
  bar.slotTemplate = [](engine::GameObject& go) {
    engine::RectTransform::Require(go).SetSizeDelta({80.0f, 80.0f});
    engine::Image& highlight = UiBuild::Image("Highlight", go.transform(), UiBuild::kCentre, {0, 0},
                                              {80.0f, 80.0f}, "", Color{1.0f, 0.9f, 0.2f, 1.0f});
    highlight.SetRaycastTarget(false);
    highlight.SetEnabled(false);
    engine::Button& button = UiBuild::Button("Button", go.transform(), UiBuild::kCentre, {0, 0},
                                             {68.0f, 68.0f}, "button_small", "");
    engine::Image& icon = UiBuild::Image("Icon", button.transform(), UiBuild::kTop, {0, -20},
                                         {30.0f, 30.0f}, "", Color::White());
    icon.SetRaycastTarget(false);
    engine::Text& name = UiBuild::Label("Name", button.transform(), UiBuild::kBottom, {0, 16},
                                        {68.0f, 28.0f}, "", 20.0f);
    auto& slot = go.AddComponent<G4_InventorySlotUI>();
    slot.icon = &icon;
    slot.itemNameText = &name;
    slot.highlight = &highlight;
    slot.btn = &button;
  };
  return bar;
}

// Writes the trace of items added and resets the inventory when the
// player respawns (only keys stay).
class CourseItemsWatch : public engine::Component {
 public:
  engine::Ref<G4_InventoryManager> inventory;
  engine::Ref<tmpl::Parkour_CheckpointManager> checkpoints;

  void Start() override {
    if (G4_InventoryManager* m = inventory.Get()) {
      added_ = m->OnItemAdded.Connect(
          [](const G3_ItemInfo& item) { frame::GameTrace::Write("item_added", item.itemName); });
    }
    if (tmpl::Parkour_CheckpointManager* c = checkpoints.Get()) {
      respawned_ = c->OnPlayerRespawned.Connect([this] {
        if (G4_InventoryManager* m = inventory.Get()) m->ResetOnRespawn();
      });
    }
  }

 private:
  engine::ScopedConnection added_;
  engine::ScopedConnection respawned_;
};

// Writes the door's line with the racers it held (bound for its waypoint),
// which go on from there.
class CourseDoorTrace : public engine::Component {
 public:
  engine::Ref<G4_Door> door;

  void Write() {
    std::string held;
    const tmpl::Waypoint* wait = door ? door->waypointWait.Get() : nullptr;
    for (auto* path : gameObject().runtime().FindObjectsOfType<tmpl::FollowWaypointsAIState>()) {
      if (!wait || path->currentWaypoint() != wait) continue;
      held += held.empty() ? " held=" : ",";
      held += path->gameObject().name();
    }
    frame::GameTrace::Write("door_opened", gameObject().name() + held);
  }

  void Start() override {
    if (G4_Door* d = door.Get()) {
      opened_ = d->OnOpened.Connect([this] { Write(); });
    }
  }

 private:
  engine::ScopedConnection opened_;
};

}  // namespace

void BuildCourseItems(CourseBuild& build) {
  engine::Runtime& runtime = build.runtime;
  engine::GameObject& player = *build.player.object;

  // The hand at the player's right side; the holder on the player, above
  // the normal movement the buffs look for.
  engine::GameObject& hand = runtime.CreateGameObject("Hand", &player.transform());
  hand.transform().SetLocalPosition({0.45f, 1.0f, 0.55f});
  player.AddComponent<G4_PlayerHolder>().handPoint = &hand;

  G4_InventoryUI& bar = BuildBar(build.hud);
  auto& inventory = runtime.CreateGameObject("Inventory").AddComponentWith<G4_InventoryManager>(
      [&](G4_InventoryManager& m) {
        m.itemDatabase = Catalogue();
        m.ui = &bar;
      });
  inventory.gameObject().AddComponentWith<CourseItemsWatch>([&](CourseItemsWatch& w) {
    w.inventory = &inventory;
    w.checkpoints = &build.checkpoints;
  });

  // One pick-up per item, from the start toward W1.
  PlacePickup<G4_Key>(runtime, "KeyPickup", "Key", {kPickupX, 0.0f, -8.0f}, kKeyColor, "Take");
  PlacePickup<CoursePickup>(runtime, "TorchPickup", "Torch", {kPickupX, 0.0f, -5.5f}, kTorchColor,
                            "Take")
      .itemName = "Torch";
  PlacePickup<CoursePickup>(runtime, "BootsPickup", "Jump boots", {kPickupX, 0.0f, -3.0f}, kJumpColor,
                            "Take")
      .itemName = "Boots";
  PlacePickup<CoursePickup>(runtime, "ShoesPickup", "Speed shoes", {kPickupX, 0.0f, -0.5f},
                            kSpeedColor, "Take")
      .itemName = "Shoes";

  // The door across the branch from W1 to W2a, hinged at its left end; it
  // swings up out of the way.
  tmpl::Waypoint* w2a = nullptr;
  for (tmpl::Waypoint* w : build.course.waypoints) {
    if (w->gameObject().name() == "W2a") w2a = w;
  }
  engine::GameObject& door = runtime.CreateGameObject("KeyDoor");
  door.transform().SetPosition(kDoorHinge);
  door.AddComponentWith<engine::BoxCollider>([](engine::BoxCollider& b) {
    b.SetCenter({kDoorSize.x * 0.5f, kDoorSize.y * 0.5f, 0.0f});
    b.SetSize(kDoorSize);
  });
  Block(runtime, "KeyDoor mesh", door.transform(), {kDoorSize.x * 0.5f, kDoorSize.y * 0.5f, 0.0f},
        kDoorSize, kDoorColor);
  auto& g4door = door.AddComponentWith<G4_Door>([&](G4_Door& d) { d.waypointWait = w2a; });
  if (w2a) {
    w2a->SetCanMove(false);
  } else {
    engine::Log::Error("CourseItems", "the route has no W2a: the key door holds no racer");
  }
  door.AddComponentWith<CourseDoorTrace>([&](CourseDoorTrace& t) { t.door = &g4door; });
  AddCourseLabel(runtime, "Key door", kDoorHinge + Vec3(kDoorSize.x * 0.5f, kDoorSize.y + 0.6f, 0.0f),
                 kDoorColor);

  build.help.AddLine("Items: walk onto one, tap Take; tap a slot");
}

}  // namespace gameplay
