/*
 * Filters both trigger callbacks by the other object's tag, so listeners get a plain signal
 * without the collider that caused it.
 */
#include "gameplay/relays/trigger_events.h"

#include "engine/core/game_object.h"
#include "frame/constants/game_constants.h"

namespace gameplay {
namespace {

bool IsPlayer(const engine::Collider& other) {
  return other.gameObject().CompareTag(frame::GameConstants::PlayerTag);
}

}  // namespace

void TriggerEvents::OnTriggerEnter(engine::Collider& other) {
  if (IsPlayer(other)) onTriggerEnter.Raise();
}

void TriggerEvents::OnTriggerExit(engine::Collider& other) {
  if (IsPlayer(other)) onTriggerExit.Raise();
}

}  // namespace gameplay
