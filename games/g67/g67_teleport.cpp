/*
 * Checks on waking that the scene filled _listMap; an empty list is just logged.
 */
#include "games/g67/g67_teleport.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace g67 {

void G67_Teleport::Awake() {
  if (_listMap.empty()) engine::Log::Warning(gameObject().name(), "no map list");
}

}  // namespace g67
