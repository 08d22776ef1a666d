#pragma once
// One node of a hand-placed directed graph that bots walk. Each node lists
// its possible next nodes (objects that carry a Waypoint); a node without
// successors ends a walk. A node may override the radius of the random aim
// point around it, the pause on arrival and the arrival margin, and can be
// closed (CanMove false) to hold every bot walking to it where it is.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/math/math.h"

namespace tmpl {

class Waypoint : public engine::Component {
 public:
  // Appends the node unless it is listed already.
  void AddNextWaypoint(engine::GameObject& next);
  void SetCanMove(bool canMove) { CanMove = canMove; }
  // The override when it is >= 0, else WaypointUtils::m_randomOffset.
  float RandomOffset() const;
  engine::Vec3 position() const { return transform().position(); }

  std::vector<engine::Ref<engine::GameObject>> m_nextWaypoints;
  // Negative: the global default aim radius.
  float m_overrideRandomOffset = -1.0f;
  // Pause on arrival; 0 or negative: the bot's own random pause.
  float m_overrideWait = -1.0f;
  // Arrival margin; negative: the bot's margin.
  float m_overrideMargins = -1.0f;
  bool CanMove = true;
};

class WaypointUtils {
 public:
  // The aim radius of nodes without an override.
  static inline float m_randomOffset = 1.0f;

  // (0.70710677, 0, 0.70710677) turned about the vertical by a random angle
  // in [0, 360] degrees.
  static engine::Vec3 RandomHorizontalDirection();
  static float HorizontalDistance(const engine::Vec3& a, const engine::Vec3& b);
  // `count` distinct random integers from [0, range), by a partial shuffle
  // kept in a sparse map. Asked for more than the range holds, it logs an
  // error and returns every value of the range (in random order).
  static std::vector<int> PickDistinct(int count, int range);
};

}  // namespace tmpl
