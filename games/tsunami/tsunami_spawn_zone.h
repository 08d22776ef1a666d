#pragma once
// One rarity zone of the track (a plain record; the round controller keeps
// them in track order, index = rarity order): its box, how many brainrots
// it keeps, its rarity (label text and colour), how many it counts now, and
// the relay on the box that reports the player's entering and leaving.

#include <functional>

#include "brainrot/model/brainrot_types.h"
#include "engine/core/object.h"
#include "engine/physics/primitive_colliders.h"
#include "frame/util/trigger_relay.h"

namespace tsunami {

struct TsunamiSpawnZone {
  engine::Ref<engine::BoxCollider> m_zone;
  int m_spawnLimit = 0;
  const brainrot::CollectibleRarity_SO* m_rarity = nullptr;
  int m_currentAmount = 0;
  engine::Ref<frame::TriggerRelay> m_box;
  std::function<void(TsunamiSpawnZone&)> PlayerEnterZone;
  std::function<void(TsunamiSpawnZone&)> PlayerExitZone;

  // The relay's enter and exit call PlayerEnterZone / PlayerExitZone for a
  // collider tagged Player. The record must stay where it is while hooked.
  void HookTriggers();
  bool IsFull() const { return m_currentAmount >= m_spawnLimit; }
};

}  // namespace tsunami
