/*
 * Assembles a base's object tree in code and returns the manager component at its root. BuildBase
 * makes the root, then floor by floor a deck and its slots, and BuildSlot returns the slot
 * component so that the manager can be handed floors and slots in index order. Objects are created
 * from the top down, each under an existing parent, while components are wired from the leaves up,
 * since a slot needs its labels and the manager needs its slots.
 */
#include "brainrot/yard/base_builder.h"

#include <algorithm>
#include <vector>

#include "brainrot/base/base_slot_interaction.h"
#include "brainrot/base/base_slot_spin_animation.h"
#include "brainrot/base/brainrot_base_manager.h"
#include "brainrot/base/brainrot_base_slot.h"
#include "brainrot/carry/brainrot_steal_interact.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/world_text.h"
#include "gameplay/interact/event_interact.h"
#include "gameplay/props/sequence_players.h"
#include "gameplay/relays/visibility_events.h"

namespace brainrot {
namespace {

constexpr int kPerRow = 5;

engine::MeshRenderer& AddCube(engine::GameObject& go, const engine::Color& color) {
  auto material = engine::Material::Create(go.name() + "Material");
  material->SetColor(color);
  auto& renderer = go.AddComponent<engine::MeshRenderer>();
  renderer.SetMesh(engine::Mesh::Primitive(engine::PrimitiveType::Cube));
  renderer.SetSharedMaterial(material);
  return renderer;
}

engine::WorldText& AddText(engine::Runtime& runtime, engine::Transform& parent,
                           const std::string& name, const engine::Vec3& at,
                           const engine::Color& color) {
  engine::GameObject& go = runtime.CreateGameObject(name, &parent);
  go.transform().SetLocalPosition(at);
  go.transform().SetLocalRotation(engine::AngleAxis(180.0f, engine::Vec3(0.0f, 1.0f, 0.0f)));
  auto& text = go.AddComponent<engine::WorldText>();
  text.SetColor(color);
  text.SetFontSize(10);
  text.SetCharacterSize(0.3f);
  return text;
}

// Places a slot by its index within the floor. With ten slots per floor and a spacing of 2.5, slot
// 17 is number 7 on its floor, so column 2 and row 1, at x = 5.0 and z = 4.0. The object name and
// slotID keep the base-wide index i.
Brainrot_BaseSlot& BuildSlot(engine::Runtime& runtime, engine::Transform& floor, int i,
                             const BaseBuildOptions& options) {
  const int onFloor = i % Brainrot_BaseManager::kSlotsPerFloor;
  const float x = static_cast<float>(onFloor % kPerRow) * options.slotSpacing;
  const float z = static_cast<float>(onFloor / kPerRow) * options.slotSpacing * 1.6f;
  engine::GameObject& go = runtime.CreateGameObject("Slot " + std::to_string(i), &floor);
  go.transform().SetLocalPosition(engine::Vec3(x, 0.0f, z));

  engine::GameObject& stand = runtime.CreateGameObject("Pedestal", &go.transform());
  // The pedestal is an unscaled holder with its origin at the top face: the mesh is 0.2 high and
  // centred 0.1 lower, so it fills 0 to 0.2. The flattening scale stays on the mesh child and
  // doesn't reach anything else parented to the holder.
  stand.transform().SetLocalPosition(engine::Vec3(0.0f, 0.2f, 0.0f));
  engine::GameObject& standMesh = runtime.CreateGameObject("PedestalMesh", &stand.transform());
  standMesh.transform().SetLocalPosition(engine::Vec3(0.0f, -0.1f, 0.0f));
  standMesh.transform().SetLocalScale(engine::Vec3(1.4f, 0.2f, 1.4f));
  engine::MeshRenderer& standRenderer = AddCube(standMesh, engine::Color{0.85f, 0.85f, 0.9f, 1.0f});

  engine::GameObject& panel = runtime.CreateGameObject("SlotStats", &go.transform());
  panel.transform().SetLocalPosition(engine::Vec3(0.0f, 2.6f, 0.0f));
  engine::WorldText& earned = AddText(runtime, panel.transform(), "Earned", engine::Vec3(0.0f),
                                      engine::Color{1.0f, 0.85f, 0.2f, 1.0f});
  earned.SetText(std::string(Brainrot_BaseSlot::kZeroText));
  panel.SetActive(false);
  engine::WorldText& offline = AddText(runtime, go.transform(), "Offline",
                                       engine::Vec3(0.0f, 1.0f, 0.0f), engine::Color::White());

  auto& visibility = standMesh.AddComponent<gameplay::VisibilityEvents>();
  (void)standRenderer;

  // Stays null unless this is the player's base; the slot stores that null, and the wiring below
  // branches on it.
  engine::GameObject* plate = nullptr;
  if (options.playerBase) {
    plate = &runtime.CreateGameObject("Plate", &go.transform());
    plate->transform().SetLocalPosition(engine::Vec3(0.0f, 0.05f, -1.5f));
    engine::GameObject& plateMesh = runtime.CreateGameObject("PlateMesh", &plate->transform());
    plateMesh.transform().SetLocalScale(engine::Vec3(1.2f, 0.1f, 0.9f));
    AddCube(plateMesh, engine::Color{0.2f, 0.8f, 0.3f, 1.0f});
  }
  auto& slot = go.AddComponentWith<Brainrot_BaseSlot>([&](Brainrot_BaseSlot& s) {
    s.pedestal = &stand;
    s.angle = engine::Vec3(0.0f, 180.0f, 0.0f);
    s.statGroup = &panel;
    s.onVisibleCallBack = &visibility;
    s.offlineProfitText = &offline;
    s.earnMoneyText = &earned;
    s.Plate = plate;
    s.slotID = i;
  });
  if (plate) {
    // The button goes on the slot object, the trigger and BaseSlotInteraction on the plate; the
    // interaction reaches the slot, button and sold label through pointers.
    auto& interact = go.AddComponentWith<gameplay::EventInteract>([](gameplay::EventInteract& e) {
      e._disIndicator = 1.6f;
      e.nameIndicator = "Slot";
    });
    auto& trigger = plate->AddComponent<engine::BoxCollider>();
    // As wide and deep as the plate mesh but 1.0 high instead of 0.1, so the trigger rises above
    // the plate's surface.
    trigger.SetSize(engine::Vec3(1.2f, 1.0f, 0.9f));
    trigger.SetTrigger(true);
    engine::WorldText& sold = AddText(runtime, go.transform(), "Sold", engine::Vec3(0.0f, 1.0f, 0.0f),
                                      engine::Color{0.3f, 1.0f, 0.4f, 1.0f});
    sold.gameObject().SetActive(false);
    plate->AddComponentWith<BaseSlotInteraction>([&](BaseSlotInteraction& b) {
      b.m_slot = &slot;
      b.m_interact = &interact;
      b.m_sellText = &sold;
    });
  }
  // A plate wins over stealable, so a slot gets at most one EventInteract from here.
  if (options.stealable && !plate) {
    auto& interact = go.AddComponentWith<gameplay::EventInteract>([](gameplay::EventInteract& e) {
      e._disIndicator = 1.6f;
      e.nameIndicator = "Steal";
    });
    go.AddComponentWith<BrainrotStealInteract>([&](BrainrotStealInteract& s) {
      s.m_slot = &slot;
      s.m_interact = &interact;
    });
  }
  go.SetActive(false);
  return slot;
}

}  // namespace

Brainrot_BaseManager& BuildBase(engine::Runtime& runtime, const BaseBuildOptions& options) {
  engine::GameObject& root = runtime.CreateGameObject(options.name);
  root.transform().SetPosition(options.position);
  // Rounds up to whole floors: with ten per floor, 29 slots give 38 / 10 = 3 floors, and 0 slots
  // give none.
  const int floors =
      (options.slots + Brainrot_BaseManager::kSlotsPerFloor - 1) / Brainrot_BaseManager::kSlotsPerFloor;
  std::vector<engine::Ref<engine::GameObject>> floorObjects;
  std::vector<engine::Ref<Brainrot_BaseSlot>> slots;
  for (int k = 0; k < floors; ++k) {
    engine::GameObject& floor = runtime.CreateGameObject("Floor " + std::to_string(k), &root.transform());
    floor.transform().SetLocalPosition(engine::Vec3(0.0f, static_cast<float>(k) * options.floorHeight, 0.0f));
    engine::GameObject& deck = runtime.CreateGameObject("Deck", &floor.transform());
    const float width = options.slotSpacing * static_cast<float>(kPerRow);
    // Centres the deck under the slots. At a spacing of 2.5 the columns run from x = 0 to 10 and
    // the rows from z = 0 to 4, so the centre is (5, 2). The deck measures 13 by 8.5 and its top
    // face is level with the floor's origin.
    deck.transform().SetLocalPosition(
        engine::Vec3(width * 0.5f - options.slotSpacing * 0.5f, -0.1f, options.slotSpacing * 0.8f));
    deck.transform().SetLocalScale(engine::Vec3(width + 0.5f, 0.2f, options.slotSpacing * 3.4f));
    AddCube(deck, options.floorColor);
    // Floor 0 gets no collider here, so the caller has to put ground under the base; the test yard
    // does so with BuildGround.
    if (k > 0) deck.AddComponent<engine::BoxCollider>();
    floorObjects.emplace_back(&floor);
    // The last floor may be partly filled: with 29 slots, floor 2 runs from 20 to 28.
    const int last = std::min(options.slots, (k + 1) * Brainrot_BaseManager::kSlotsPerFloor);
    for (int i = k * Brainrot_BaseManager::kSlotsPerFloor; i < last; ++i) {
      slots.emplace_back(&BuildSlot(runtime, floor.transform(), i, options));
    }
    if (k > 0) floor.SetActive(false);
  }
  auto& base = root.AddComponentWith<Brainrot_BaseManager>([&](Brainrot_BaseManager& b) {
    // The list is in index order, so a slot's position in it equals its slotID.
    b.m_owningSlots = slots;
    b.m_floors = floorObjects;
    b.m_maxSlots = options.slots;
  });
  if (options.spin) {
    auto& spin = root.AddComponentWith<gameplay::LocalRotationSequence>(
        [](gameplay::LocalRotationSequence& s) {
          // One full turn at constant speed. 0 and 360 degrees are the same pose, so a repeat
          // shows no jump, while an eased turn would falter at the seam.
          gameplay::VectorTweenSetting turn;
          turn.from = engine::Vec3(0.0f);
          turn.to = engine::Vec3(0.0f, 360.0f, 0.0f);
          turn.startFromCurrent = false;
          turn.duration = 4.0f;
          turn.ease = engine::Ease::Linear;
          s.m_setting = {turn};
          s.SetLoop = true;
          s.LoopCount = -1;
        });
    root.AddComponentWith<BaseSlotSpinAnimation>([&](BaseSlotSpinAnimation& a) {
      a.m_rotateSequence = &spin;
      a.m_base = &base;
    });
  }
  return base;
}

}  // namespace brainrot
