/*
 * Hands over the barriers before Show, so the popup already has them when it opens; with no popup
 * linked it only logs.
 */
#include "games/tsunami/tb_vip_zone_trigger.h"

#include "engine/core/log.h"

namespace tsunami {

void TB_VipZoneTrigger::OnPlayerEnter() {
  UnlockVIPPopup* popup = m_popup.Get();
  if (!popup) {
    engine::Log::Error(gameObject().name(), "no VIP popup to open");
    return;
  }
  popup->m_blockers = m_safeZones;
  popup->Show();
}

}  // namespace tsunami
