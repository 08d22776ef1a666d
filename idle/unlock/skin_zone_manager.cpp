/*
 * Collects the skin stands on Awake, connects them to the popup on Start and hands them skins by
 * list position. The controller has to be set before AssignSkins, which passes it on to the
 * stands.
 */
#include "idle/unlock/skin_zone_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "idle/zones/zone_lists.h"

namespace idle {

void SkinZoneManager::Awake() {
  m_skinZones.clear();
  for (SkinUnlockZone* zone : gameObject().GetComponentsInChildren<SkinUnlockZone>(true)) {
    m_skinZones.emplace_back(zone);
  }
}

void SkinZoneManager::Start() {
  for (const engine::Ref<SkinUnlockZone>& ref : m_skinZones) {
    if (SkinUnlockZone* zone = ref.Get()) {
      connections_.Connect(zone->OnTryUnlock, [this](SkinUnlockZone& z) { OpenSkinPopup(z); });
    }
  }
}

void SkinZoneManager::AssignSkins(const std::vector<int>& indices) {
  if (!controller_) {
    engine::Log::Error(gameObject().name(), "AssignSkins: no skin controller handed over");
  }
  const std::size_t n = ZonesReached(gameObject().name(), "AssignSkins",
                                     ListRule::AtMostOnePerZone, m_skinZones.size(), indices.size());
  for (std::size_t i = 0; i < m_skinZones.size(); ++i) {
    SkinUnlockZone* zone = m_skinZones[i].Get();
    if (!zone) continue;
    if (i < n) {
      // The controller goes in before the index, so SetSkin already works with this manager's one.
      // A controller set on the manager later reaches the stand only with the next AssignSkins.
      zone->CubraSkinController = controller_;
      // There is no SetActive(true) here as there is for pets: SetSkin hides the stand of an owned
      // skin, and that must stand.
      zone->SetSkin(indices[i]);
    } else {
      zone->gameObject().SetActive(false);
    }
  }
}

void SkinZoneManager::PlaceZones(const std::vector<engine::Transform*>& points) {
  PlaceAtPoints(gameObject().name(), m_skinZones, points);
}

void SkinZoneManager::OpenSkinPopup(SkinUnlockZone& zone) {
  UnlockSkinPopup* popup = m_skinPopup.Get();
  if (!popup) {
    engine::Log::Warning(gameObject().name(), "no skin popup to open for skin {}", zone.m_skinIndex);
    return;
  }
  popup->Prepare(zone);
  popup->Show();
}

}  // namespace idle
