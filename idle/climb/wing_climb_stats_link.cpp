/*
 * Hands the climb-speed receiver set in the scene to the wing holder on the same object at Awake;
 * if either is missing, the holder is left as it was.
 */
#include "idle/climb/wing_climb_stats_link.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "idle/looks/wing_holder.h"

namespace idle {

void WingClimbStatsLink::Awake() {
  auto* holder = gameObject().GetComponent<WingHolder>();
  if (!holder || !m_climb.Value()) {
    engine::Log::Error(name(), "wing stats link needs a wing holder and a climb receiver");
    return;
  }
  holder->m_stats = m_climb;
}

}  // namespace idle
