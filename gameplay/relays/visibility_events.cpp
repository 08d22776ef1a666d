/*
 * Forwards the renderer's two visibility signals and keeps a flag in step with them.
 */
#include "gameplay/relays/visibility_events.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace gameplay {

void VisibilityEvents::Awake() {
  engine::Renderer* renderer = gameObject().GetComponent<engine::Renderer>();
  if (!renderer) {
    engine::Log::Warning(gameObject().name(), "visibility events without a renderer never fire");
    return;
  }
  visible_ = renderer->onBecameVisible.Connect([this] {
    // Set before the event is raised, so listeners that read the flag already see the new state.
    isInvisible = false;
    onBecameVisible.Raise();
  });
  invisible_ = renderer->onBecameInvisible.Connect([this] {
    isInvisible = true;
    onBecameInvisible.Raise();
  });
}

}  // namespace gameplay
