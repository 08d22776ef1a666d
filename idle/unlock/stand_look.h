#pragma once
// The placeholder look of an unlock stand built in code: its item on a
// small box above the pedestal (the stand's renderers), three hidden ring
// tiers, and a world label that keeps "<prefix><item name>" up to date.
//
//   T& stand = ...;                      // a PetUnlockZone, SkinUnlockZone or WingUnlockZone
//   AddStandItem(runtime, stand);        // inside the Build that creates it, before it awakes
//   AddStandName(stand, label, "Pet: ");

#include <fmt/format.h>

#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/world_text.h"
#include "frame/zone/unlock_zone.h"
#include "idle/zones/skin_unlock_zone.h"

namespace idle {

// The label of a stand: its prefix and its item's name, rewritten when the
// name changes.
class StandLabel : public engine::Component {
 public:
  const frame::UnlockZone* zone = nullptr;
  engine::Ref<engine::WorldText> text;
  std::string prefix;
  void Update() override;

 private:
  std::string shown_;
};

template <typename T>
void AddStandItem(engine::Runtime& runtime, T& zone) {
  engine::GameObject& look = runtime.CreateGameObject("Item", &zone.transform());
  look.transform().SetLocalPosition({0.0f, 0.8f, 0.0f});
  look.transform().SetLocalScale({0.8f, 0.8f, 0.8f});
  auto& filter = look.AddComponent<engine::MeshFilter>();
  auto& item = look.AddComponent<engine::MeshRenderer>();
  item.SetMesh(engine::Mesh::Primitive(engine::PrimitiveType::Cube));
  std::vector<engine::Ref<engine::GameObject>> rings;
  for (int tier = 0; tier < 3; ++tier) {
    engine::GameObject& ring = runtime.CreateGameObject(fmt::format("Ring{}", tier), &zone.transform());
    ring.SetActive(false);
    rings.emplace_back(&ring);
  }
  zone.m_ringParticles = rings;
  if constexpr (std::is_same_v<T, SkinUnlockZone>) {
    zone.m_subRenderers = {engine::Ref<engine::Renderer>(&item)};
  } else {
    zone.m_renderer = engine::Ref<engine::MeshRenderer>(&item);
    zone.m_meshFilter = engine::Ref<engine::MeshFilter>(&filter);
  }
}

void AddStandName(frame::UnlockZone& zone, engine::WorldText& label, const std::string& prefix);

}  // namespace idle
