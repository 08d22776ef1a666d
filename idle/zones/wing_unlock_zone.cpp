/*
 * Shows one wing of the progress manager's list and hides the stand when that wing is owned.
 * SetWing swaps the index and calls Refresh, which checks for the manager, then ownership, then
 * the index range, and only after that shows, dresses and registers the stand.
 */
#include "idle/zones/wing_unlock_zone.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "idle/looks/skin_applier.h"
#include "idle/progress/idle_assets.h"
#include "idle/progress/idle_progress_manager.h"

namespace idle {

// Index 14 gives tier 0 and index 15 tier 1; the clamp keeps 30 and above at 1.
int WingUnlockZone::RingTierOfIndex(int index) {
  return std::clamp(index / kWingsPerRingTier, 0, kMaxRingTier);
}

void WingUnlockZone::SetWing(int index) {
  // A stand offers one wing: it leaves the record of the wing it showed, so
  // that wing's unlock no longer hides it.
  RemovedAction().Raise(*this);
  m_wingIndex = index;
  Refresh();
}

void WingUnlockZone::Refresh() {
  IdleProgressManager* progress = IdleProgressManager::Instance();
  if (!progress) {
    engine::Log::Error(gameObject().name(), "no idle progress: wing {} is not offered", m_wingIndex);
    return;
  }
  if (IdleProgressManager::IsWingOwned(m_wingIndex)) {
    gameObject().SetActive(false);
    return;
  }
  const frame::SO_WingShopData* wings = progress->m_wingShopData;
  if (!wings || m_wingIndex < 0 ||
      m_wingIndex >= static_cast<int>(wings->m_wingShopItemData.size())) {
    engine::Log::Error(gameObject().name(), "wing {} is none of the wing list", m_wingIndex);
    return;
  }
  // Needed when the stand was hidden for a wing it offered before.
  gameObject().SetActive(true);
  const frame::WingDisplayData& wing = wings->m_wingShopItemData[static_cast<std::size_t>(m_wingIndex)];
  // When no look is loaded the stand keeps its previous mesh and materials, but it is still named
  // and registered for the new wing.
  if (const frame::SO_WingsData* look = LoadWingLook(wing)) {
    SkinApplier::SetMesh(m_meshFilter.Get(), look->m_mesh);
    SkinApplier::SetMaterials(m_renderer.Get(), look->m_materials);
  }
  SetName(wing.m_itemName);
  progress->RegisterWingUnlockView(*this, true);
  SetRingTier(RingTierOfIndex(m_wingIndex));
}

}  // namespace idle
