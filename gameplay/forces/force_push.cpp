/*
 * Computes a world-space velocity from a local direction.
 */
#include "gameplay/forces/force_push.h"

#include <glm/glm.hpp>

namespace gameplay {

engine::Vec3 ForcePush(const engine::Transform& transform, const engine::Vec3& localDirection,
                       float speed) {
  const float length = glm::length(localDirection);
  // The negated comparison also catches a NaN length, which then gives zero.
  if (!(length >= 1e-5f)) return engine::Vec3(0.0f);
  return transform.TransformDirection(localDirection / length) * speed;
}

}  // namespace gameplay
