/*
 * Resolves a waypoint's aim radius, keeps its successor list free of duplicates, and supplies the
 * random direction, ground distance and distinct picks. Nodes without an override read one shared
 * default radius, which the reset entry below puts back to 1.
 */
#include "template/waypoints/waypoint.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/run_statics.h"

namespace tmpl {

namespace {
const engine::RunStaticsReset kRunReset{"WaypointUtils",
                                        [] { WaypointUtils::m_randomOffset = 1.0f; }};
}  // namespace

void Waypoint::AddNextWaypoint(engine::GameObject& next) {
  const bool listed = std::any_of(m_nextWaypoints.begin(), m_nextWaypoints.end(),
                                  [&](const auto& ref) { return ref.Get() == &next; });
  if (!listed) m_nextWaypoints.emplace_back(&next);
}

float Waypoint::RandomOffset() const {
  return m_overrideRandomOffset >= 0.0f ? m_overrideRandomOffset : WaypointUtils::m_randomOffset;
}

engine::Vec3 WaypointUtils::RandomHorizontalDirection() {
  const float degrees = engine::Random::Range(0.0f, 360.0f);
  // The turned vector has length 1 and no height, so scaling the result by a radius gives exactly
  // that distance on the ground.
  return engine::AngleAxis(degrees, engine::Vec3Up) * engine::Vec3(0.70710677f, 0.0f, 0.70710677f);
}

float WaypointUtils::HorizontalDistance(const engine::Vec3& a, const engine::Vec3& b) {
  return glm::length(engine::Vec2(a.x - b.x, a.z - b.z));
}

std::vector<int> WaypointUtils::PickDistinct(int count, int range) {
  if (range < 0) range = 0;
  if (count > range) {
    engine::Log::Error("WaypointUtils", "asked for {} distinct values from a range of {}", count,
                       range);
    count = range;
  }
  if (count <= 0) return {};
  // Swaps of a Fisher-Yates shuffle over [0, range), remembered only where
  // they happened.
  std::unordered_map<int, int> swapped;
  auto valueAt = [&](int i) {
    auto it = swapped.find(i);
    return it == swapped.end() ? i : it->second;
  };
  std::vector<int> picked;
  picked.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    // Drawing from i upward leaves out the earlier picks. With range 3 and draws 2, 2: the first
    // picks 2 and stores 0 at 2, so the second picks 0.
    const int j = engine::Random::Range(i, range);
    const int vi = valueAt(i);
    const int vj = valueAt(j);
    picked.push_back(vj);
    swapped[j] = vi;
    swapped[i] = vj;
  }
  return picked;
}

}  // namespace tmpl
