/*
 * Converts between Euler degrees and quaternions. The inverse reads the angles out of the rotation
 * matrix, so its choice of elements and signs holds only for the order qy * qx * qz.
 */
#include "engine/tween/euler_angles.h"

#include <algorithm>
#include <cmath>

namespace engine {

glm::quat QuatFromEulerDegrees(const glm::vec3& degrees) {
  glm::vec3 r = glm::radians(degrees);
  return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
         glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 EulerDegreesFromQuat(const glm::quat& q) {
  glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  auto at = [&](int row, int col) { return m[col][row]; };
  // Rounding can push the element just past 1, where asin would give NaN.
  float sx = std::clamp(-at(1, 2), -1.0f, 1.0f);
  float x = std::asin(sx);
  float y, z;
  if (std::abs(sx) < 0.9999f) {
    y = std::atan2(at(0, 2), at(2, 2));
    z = std::atan2(at(1, 0), at(1, 1));
  } else {
    // Near x = 90 or -90 degrees, y and z turn about the same axis, so z is set to 0 and y takes
    // the whole turn.
    y = std::atan2(-at(2, 0), at(0, 0));
    z = 0.0f;
  }
  glm::vec3 e = glm::degrees(glm::vec3(x, y, z));
  for (int i = 0; i < 3; ++i) {
    e[i] = std::fmod(e[i], 360.0f);
    if (e[i] < 0.0f) e[i] += 360.0f;
    // A tiny negative angle has just wrapped to almost 360; it counts as 0.
    if (e[i] >= 359.9995f) e[i] = 0.0f;
  }
  return e;
}

}  // namespace engine
