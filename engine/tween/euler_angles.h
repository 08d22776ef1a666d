#pragma once
// Euler angles in degrees as the tweens use them: applied z, then x, then y
// (roll, pitch, yaw), so q = qy * qx * qz.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

glm::quat QuatFromEulerDegrees(const glm::vec3& degrees);
// The inverse, each angle in [0, 360).
glm::vec3 EulerDegreesFromQuat(const glm::quat& q);

}  // namespace engine
