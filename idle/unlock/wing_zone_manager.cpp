/*
 * Links a map's wing stands to one shared popup. Awake collects the stands from the children, and
 * Start refreshes them and listens for their unlock attempts, each of which leads to Prepare and
 * then Show on the popup. AssignWings and PlaceZones work on the collected list, so they have no
 * stands to reach before Awake.
 */
#include "idle/unlock/wing_zone_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "idle/zones/zone_lists.h"

namespace idle {

void WingZoneManager::Awake() {
  m_wingZones.clear();
  for (WingUnlockZone* zone : gameObject().GetComponentsInChildren<WingUnlockZone>(true)) {
    m_wingZones.emplace_back(zone);
  }
}

void WingZoneManager::Start() {
  for (const engine::Ref<WingUnlockZone>& ref : m_wingZones) {
    WingUnlockZone* zone = ref.Get();
    if (!zone) continue;
    if (zone->m_wingIndex >= 0) zone->Refresh();
    // Stands with a negative index are connected too, so a wing given to them later by AssignWings
    // can be bought.
    connections_.Connect(zone->OnTryUnlock, [this](WingUnlockZone& z) { OpenWingPopup(z); });
  }
}

void WingZoneManager::AssignWings(const std::vector<int>& indices) {
  const std::size_t n = ZonesReached(gameObject().name(), "AssignWings",
                                     ListRule::AtMostOnePerZone, m_wingZones.size(), indices.size());
  for (std::size_t i = 0; i < m_wingZones.size(); ++i) {
    WingUnlockZone* zone = m_wingZones[i].Get();
    // A stand that is gone still uses up its place: with indices {4, 7} and stand 0 gone, stand 1
    // gets 7, not 4.
    if (!zone) continue;
    if (i < n) {
      // Shown first: the refresh of SetWing hides the stand of an owned wing.
      zone->gameObject().SetActive(true);
      zone->SetWing(indices[i]);
    } else {
      zone->gameObject().SetActive(false);
    }
  }
}

void WingZoneManager::PlaceZones(const std::vector<engine::Transform*>& points) {
  PlaceAtPoints(gameObject().name(), m_wingZones, points);
}

void WingZoneManager::OpenWingPopup(WingUnlockZone& zone) {
  UnlockWingPopup* popup = m_wingPopup.Get();
  if (!popup) {
    engine::Log::Warning(gameObject().name(), "no wing popup to open for wing {}", zone.m_wingIndex);
    return;
  }
  // Prepare comes first so that the popup does not appear with the previous stand's wing.
  popup->Prepare(zone);
  popup->Show();
}

}  // namespace idle
