/*
 * Asks for one random skin per stand in the manager's list, so the manager's Awake must have
 * filled that list first.
 */
#include "idle/unlock/random_skin_zone_filler.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "frame/game_utils/game_utils.h"

namespace idle {

void RandomSkinZoneFiller::Start() {
  SkinZoneManager* manager = m_skinsManager.Get();
  if (!manager) {
    engine::Log::Warning(gameObject().name(), "no skin stand manager to fill");
    return;
  }
  m_pickedSkins =
      frame::GameUtils::PickRandomUnownedSkins(static_cast<int>(manager->m_skinZones.size()));
  // Passing an empty list on would hide all the stands.
  if (!m_pickedSkins.empty()) manager->AssignSkins(m_pickedSkins);
}

}  // namespace idle
