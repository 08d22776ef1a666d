/*
 * Turns a wing record into meshes and materials on one character's wing parts, or switches those
 * parts off. ApplyWingRule decides and ShowWing loads the look; neither raises OnWingAssigned,
 * which is left to callers such as PlayerWingAssigner::ApplyToHolder.
 */
#include "idle/looks/wing_holder.h"

#include "engine/core/log.h"
#include "idle/looks/skin_applier.h"
#include "idle/progress/idle_assets.h"

namespace idle {

void WingHolder::SetRenderersEnabled(bool enabled) {
  for (auto& r : m_wingsRenderers) {
    if (r) r->SetEnabled(enabled);
  }
}

void WingHolder::ShowWing(const frame::WingDisplayData& wing) {
  const frame::SO_WingsData* look = LoadWingLook(wing);
  if (!look) {
    engine::Log::Error(name(), "wing '{}' has no look '{}'; hidden", wing.m_itemName,
                       wing.m_wingsData);
    // Hiding keeps the previous wing's look from passing for the requested one.
    SetRenderersEnabled(false);
    return;
  }
  m_shownWing = &wing;
  for (auto& f : m_filters) SkinApplier::SetMesh(f.Get(), look->m_mesh);
  for (auto& r : m_wingsRenderers) {
    if (!r) continue;
    r->SetEnabled(true);
    SkinApplier::SetMaterials(r.Get(), look->m_materials);
  }
}

void ApplyWingRule(WingHolder& holder, const frame::WingDisplayData* wing, bool skinCarriesWings) {
  if (wing && !skinCarriesWings) {
    holder.ShowWing(*wing);
  } else {
    holder.SetRenderersEnabled(false);
  }
}

}  // namespace idle
