/*
 * Shows the assigned popup on entry; when the reference is empty, it only writes a warning.
 */
#include "idle/zones/teleport_zone.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace idle {

void TeleportZone::OnPlayerEnter() {
  frame::BasePopup* popup = m_teleportPopup.Get();
  if (!popup) {
    engine::Log::Warning(gameObject().name(), "no teleport popup to open");
    return;
  }
  popup->Show();
}

}  // namespace idle
