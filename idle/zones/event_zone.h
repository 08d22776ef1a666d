#pragma once
// A walk-in zone that fires a designer event each time the player walks in.

#include "engine/core/event.h"
#include "frame/zone/player_trigger_zone.h"

namespace idle {

class EventZone : public frame::PlayerTriggerZone {
 public:
  engine::Event<> m_event;

  void OnPlayerEnter() override { m_event.Raise(); }
};

}  // namespace idle
