/*
 * Unpacks the engine's optional pick ray into the two output vectors, leaving both untouched when
 * it returns false.
 */
#include "frame/dev/pointer_ray.h"

#include <optional>

#include "engine/camera/screen_pick.h"

namespace frame {

bool PointerRay(const glm::vec2& screenPoint, glm::vec3& origin, glm::vec3& direction) {
  const std::optional<engine::Ray> ray = engine::ScreenPointToPickRay(screenPoint);
  if (!ray) return false;
  origin = ray->origin;
  direction = ray->direction;
  return true;
}

}  // namespace frame
