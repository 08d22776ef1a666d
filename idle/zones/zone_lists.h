#pragma once
// How far a manager's list reaches over its zones. Placing needs a point
// per zone and the egg prices an egg per zone; assigning takes at most one
// id per zone. A list that falls short (points, eggs) or runs over (ids)
// writes one error line naming the manager and both counts; the caller then
// works on the zones and entries both lists reach.
//
//   const std::size_t n = ZonesReached(name, "PlaceZones", ListRule::OnePerZone,
//                                      zones.size(), points.size());

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace idle {

enum class ListRule {
  OnePerZone,  // a shorter list is a fault (points, eggs)
  AtMostOnePerZone,  // a longer list is a fault (ids)
};

std::size_t ZonesReached(std::string_view manager, std::string_view operation, ListRule rule,
                         std::size_t zones, std::size_t entries);

// Moves zone i to the position of point i as far as both lists reach (a
// missing point leaves its zone in place; a point that is gone is skipped).
template <typename Zone>
void PlaceAtPoints(std::string_view manager, const std::vector<engine::Ref<Zone>>& zones,
                   const std::vector<engine::Transform*>& points) {
  const std::size_t n =
      ZonesReached(manager, "PlaceZones", ListRule::OnePerZone, zones.size(), points.size());
  for (std::size_t i = 0; i < n; ++i) {
    Zone* zone = zones[i].Get();
    if (zone && points[i]) zone->transform().SetPosition(points[i]->position());
  }
}

}  // namespace idle
