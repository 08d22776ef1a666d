/*
 * Collects the pet stands on Awake and listens to them from Start on. AssignPets and PlaceZones
 * work by position in that list, so they need Awake to have run. A stand's unlock attempt leads to
 * the popup, prepared for that stand.
 */
#include "idle/unlock/pet_zone_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "idle/zones/zone_lists.h"

namespace idle {

void PetZoneManager::Awake() {
  m_petZones.clear();
  for (PetUnlockZone* zone : gameObject().GetComponentsInChildren<PetUnlockZone>(true)) {
    m_petZones.emplace_back(zone);
  }
}

void PetZoneManager::Start() {
  for (const engine::Ref<PetUnlockZone>& ref : m_petZones) {
    PetUnlockZone* zone = ref.Get();
    if (!zone) continue;
    // A negative index means no pet has been assigned yet; AssignPets refreshes such a stand
    // later.
    if (zone->m_petIndex >= 0) zone->Refresh();
    connections_.Connect(zone->OnTryUnlock, [this](PetUnlockZone& z) { OpenPetPopup(z); });
  }
}

void PetZoneManager::AssignPets(const std::vector<int>& ids) {
  const std::size_t n = ZonesReached(gameObject().name(), "AssignPets", ListRule::AtMostOnePerZone,
                                     m_petZones.size(), ids.size());
  for (std::size_t i = 0; i < m_petZones.size(); ++i) {
    PetUnlockZone* zone = m_petZones[i].Get();
    // A stand that is gone still uses up its position, so the ids of the others do not shift.
    if (!zone) continue;
    if (i < n) {
      zone->m_petIndex = ids[i];
      zone->Refresh();
      // Shows a stand again that an earlier, shorter list had hidden.
      zone->gameObject().SetActive(true);
    } else {
      zone->gameObject().SetActive(false);
    }
  }
}

void PetZoneManager::PlaceZones(const std::vector<engine::Transform*>& points) {
  PlaceAtPoints(gameObject().name(), m_petZones, points);
}

void PetZoneManager::OpenPetPopup(PetUnlockZone& zone) {
  UnlockPetPopup* popup = m_petPopup.Get();
  if (!popup) {
    engine::Log::Warning(gameObject().name(), "no pet popup to open for pet {}", zone.m_petIndex);
    return;
  }
  popup->Prepare(zone);
  popup->Show();
}

}  // namespace idle
