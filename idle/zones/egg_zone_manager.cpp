/*
 * Keeps three lists in step by stand number: the stands found at creation, the eggs of the current
 * data and the looks. Entering a stand carries its number through the stand's event to the popup,
 * while prices and positions go the other way, from the given data to the stands. Awake has to run
 * before SetEggsData or PlaceEggs, since both walk the list it fills.
 */
#include "idle/zones/egg_zone_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "frame/economy/money_view.h"
#include "idle/zones/zone_lists.h"

namespace idle {

std::vector<MeshInfo> MeshInfosOf(const SO_EggLooks& looks) {
  std::vector<MeshInfo> infos;
  infos.reserve(looks.m_eggs.size());
  for (const EggLook& look : looks.m_eggs) infos.push_back({look.m_mesh, look.m_material});
  return infos;
}

void EggZoneManager::Awake() {
  m_eggs.clear();
  for (EggZone* zone : gameObject().GetComponentsInChildren<EggZone>(true)) {
    // The size before the append is the next free number, so a stand's number always equals its
    // position in m_eggs.
    zone->m_petData = static_cast<int>(m_eggs.size());
    connections_.Add(zone->OnUnlockDone.Connect([this](int egg) { OnEggEntered(egg); }));
    m_eggs.emplace_back(zone);
  }
}

void EggZoneManager::SetEggsData(const EggsData* data) {
  // Only the pointer is compared, so edited contents behind the same pointer are not shown again.
  if (data == m_currentMapEggData) return;
  m_currentMapEggData = data;
  if (HatchEggPopup* popup = m_hatchPopup.Get()) popup->SetEggsData(data);
  const std::size_t eggs = data ? data->m_eggs.size() : 0;
  const std::size_t priced =
      ZonesReached(gameObject().name(), "SetEggsData", ListRule::OnePerZone, m_eggs.size(), eggs);
  for (std::size_t i = 0; i < m_eggs.size(); ++i) {
    EggZone* zone = m_eggs[i].Get();
    engine::Text* text = zone ? zone->m_text.Get() : nullptr;
    if (!text) continue;
    // With 5 stands and 3 eggs priced is 3: stands 0 to 2 get prices, 3 and 4 are blanked. Null
    // data gives priced 0, so it is never dereferenced here.
    if (i < priced) {
      frame::MoneyView::FormatMoney(static_cast<double>(data->m_eggs[i].m_price), *text, true);
    } else {
      text->SetText("");
    }
  }
}

void EggZoneManager::PlaceEggs(const std::vector<engine::Transform*>& points) {
  PlaceAtPoints(gameObject().name(), m_eggs, points);
}

void EggZoneManager::OnEggEntered(int egg) {
  HatchEggPopup* popup = m_hatchPopup.Get();
  if (!popup) return;
  MeshInfo look;
  if (egg >= 0 && egg < static_cast<int>(m_eggMMList.size())) {
    look = m_eggMMList[static_cast<std::size_t>(egg)];
  } else {
    engine::Log::Error(gameObject().name(), "egg {} has no look ({} looks): shown without one", egg,
                       m_eggMMList.size());
  }
  // An index without a look passes two empty strings; the egg is selected before the popup is
  // shown.
  popup->SelectEgg(egg, look.m_mesh, look.m_mat);
  popup->Show();
}

}  // namespace idle
