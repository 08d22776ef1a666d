/*
 * Builds one brainrot object for the pool under a given root: a mesh child, a stat panel of text
 * labels, and the components that tie them together. Construction runs from the leaves up, because
 * each component is handed pointers to parts that must already exist. The renderer and labels come
 * first, then the brainrot, then the mesh view and the gear, which both point back to it.
 */
#include "brainrot/entity/brainrot_template.h"

#include <string>

#include "brainrot/entity/brainrot.h"
#include "brainrot/entity/brainrot_gear.h"
#include "brainrot/entity/brainrot_mesh_view.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/world_text.h"
#include "gameplay/interact/event_interact.h"

namespace brainrot {
namespace {

// y is the height within the panel, so the labels stack upward from Time at 0 to Mutation at 1.65.
// Each label is a child of the panel and moves with it.
engine::WorldText& AddLabel(engine::GameObject& panel, const std::string& name, float y,
                            int fontSize) {
  engine::GameObject& go = panel.runtime().CreateGameObject(name, &panel.transform());
  go.transform().SetLocalPosition(engine::Vec3(0.0f, y, 0.0f));
  // The billboard turns the panel's forward toward the camera; text reads
  // along +x seen from its back, so each label is turned about.
  go.transform().SetLocalRotation(engine::AngleAxis(180.0f, engine::Vec3(0.0f, 1.0f, 0.0f)));
  auto& text = go.AddComponent<engine::WorldText>();
  text.SetFontSize(fontSize);
  text.SetCharacterSize(0.3f);
  return text;
}

}  // namespace

void BuildBrainrotTemplate(engine::GameObject& root) {
  engine::Runtime& runtime = root.runtime();
  root.SetName("Brainrot");
  engine::GameObject& mesh = runtime.CreateGameObject("Mesh", &root.transform());
  mesh.transform().SetLocalPosition(engine::Vec3(0.0f, 0.5f, 0.0f));  // standing on the ground
  auto& renderer = mesh.AddComponent<engine::MeshRenderer>();

  // An empty parent for the labels; m_statInfos below points to it, so the panel can be handled as
  // one object.
  engine::GameObject& panel = runtime.CreateGameObject("Stats", &root.transform());
  engine::WorldText& time = AddLabel(panel, "Time", 0.0f, 8);
  engine::WorldText& price = AddLabel(panel, "Price", 0.3f, 8);
  engine::WorldText& profit = AddLabel(panel, "Profit", 0.6f, 9);
  engine::WorldText& rarity = AddLabel(panel, "Rarity", 0.95f, 9);
  engine::WorldText& name = AddLabel(panel, "Name", 1.3f, 10);
  engine::WorldText& mutation = AddLabel(panel, "Mutation", 1.65f, 9);
  // Only this label starts hidden, as a fresh brainrot has no mutation to show.
  mutation.gameObject().SetActive(false);

  auto& brainrot = root.AddComponentWith<Brainrot>([&](Brainrot& b) {
    b.m_nameText = &name;
    b.m_rarityText = &rarity;
    b.m_profitText = &profit;
    b.m_priceText = &price;
    b.m_mutationText = &mutation;
    b.m_timeRemaining = &time;
    b.m_statInfos = &panel;
  });
  brainrot.BindVisibility(renderer);
  root.AddComponentWith<BrainrotMeshView>([&](BrainrotMeshView& v) {
    v.m_brainrot = &brainrot;
    v.m_renderer = &renderer;
  });
  // Made before the gear, which keeps a pointer to it.
  auto& interact = root.AddComponentWith<gameplay::EventInteract>(
      [](gameplay::EventInteract& i) { i.nameIndicator = "Take"; });
  root.AddComponentWith<BrainrotGear>([&](BrainrotGear& g) {
    g.m_brainrot = &brainrot;
    g.m_interact = &interact;
  });
}

}  // namespace brainrot
