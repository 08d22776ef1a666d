#pragma once
// The main camera's ray through a screen point, as plain vectors, for code
// that queries physics with it.

#include <glm/glm.hpp>

namespace frame {

// False when there is no main camera.
bool PointerRay(const glm::vec2& screenPoint, glm::vec3& origin, glm::vec3& direction);

}  // namespace frame
