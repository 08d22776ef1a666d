#pragma once
// A walk-in zone that opens the teleport popup (the map travel of the climb
// game; any popup will do until that exists). Without a popup it logs.

#include "engine/core/object.h"
#include "frame/popup/base_popup.h"
#include "frame/zone/player_trigger_zone.h"

namespace idle {

class TeleportZone : public frame::PlayerTriggerZone {
 public:
  engine::Ref<frame::BasePopup> m_teleportPopup;

  void OnPlayerEnter() override;
};

}  // namespace idle
