#pragma once
// The walk-in trigger of the VIP area: the player walking in gives the
// area's barriers to the unlock popup and opens it (again after an unlock
// too; unlocking twice is harmless).

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "frame/zone/player_trigger_zone.h"
#include "games/tsunami/unlock_vip_popup.h"

namespace tsunami {

class TB_VipZoneTrigger : public frame::PlayerTriggerZone {
 public:
  engine::Ref<UnlockVIPPopup> m_popup;
  std::vector<engine::Ref<engine::GameObject>> m_safeZones;  // the barriers

  void OnPlayerEnter() override;
};

}  // namespace tsunami
