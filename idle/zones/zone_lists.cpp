/*
 * Compares two list lengths, logs the mismatch that the rule forbids and returns the shorter
 * length as the caller's loop bound.
 */
#include "idle/zones/zone_lists.h"

#include <algorithm>

#include "engine/core/log.h"

namespace idle {

std::size_t ZonesReached(std::string_view manager, std::string_view operation, ListRule rule,
                         std::size_t zones, std::size_t entries) {
  // Five zones and three entries report zones 3 to 4. Since entries is below zones here, zones is
  // at least 1 and zones - 1 cannot wrap.
  if (rule == ListRule::OnePerZone && entries < zones) {
    engine::Log::Error(manager, "{}: {} entries for {} zones; zones {} to {} keep their old state",
                       operation, entries, zones, entries, zones - 1);
  } else if (rule == ListRule::AtMostOnePerZone && entries > zones) {
    engine::Log::Error(manager, "{}: {} entries for {} zones; entries {} to {} are left out",
                       operation, entries, zones, zones, entries - 1);
  }
  return std::min(zones, entries);
}

}  // namespace idle
