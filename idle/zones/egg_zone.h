#pragma once
// An egg stand: shows its egg's price and, when the player walks in, raises
// OnUnlockDone with its egg index (EggZoneManager then opens the hatching
// popup on that egg; the first-egg guide listens to the first stand).

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "frame/zone/player_trigger_zone.h"
#include "idle/pets/hatch_egg_popup.h"

namespace idle {

class EggZone : public frame::PlayerTriggerZone {
 public:
  engine::Ref<HatchEggPopup> m_hatchPopup;
  int m_petData = 0;  // the egg index, set by the manager
  engine::Ref<engine::Text> m_text;  // the price
  engine::Event<int> OnUnlockDone;

  void OnPlayerEnter() override { OnUnlockDone.Raise(m_petData); }
};

}  // namespace idle
