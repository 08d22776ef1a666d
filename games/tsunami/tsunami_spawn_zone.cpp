/*
 * Turns the trigger events of a zone's box into the zone's own enter and exit callbacks, passing
 * on only colliders that carry the player tag.
 */
#include "games/tsunami/tsunami_spawn_zone.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "frame/constants/game_constants.h"

namespace tsunami {

namespace {
bool IsPlayer(const engine::Collider& other) {
  return other.gameObject().tag() == frame::GameConstants::PlayerTag;
}
}  // namespace

void TsunamiSpawnZone::HookTriggers() {
  frame::TriggerRelay* relay = m_box.Get();
  if (!relay) return;
  // The callback is tested at each event, so it may be assigned after hooking or left empty.
  relay->onTriggerEnter = [this](engine::Collider& other) {
    if (IsPlayer(other) && PlayerEnterZone) PlayerEnterZone(*this);
  };
  relay->onTriggerExit = [this](engine::Collider& other) {
    if (IsPlayer(other) && PlayerExitZone) PlayerExitZone(*this);
  };
}

}  // namespace tsunami
