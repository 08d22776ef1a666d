#pragma once
// Makes a main camera for tests that also use physics (the camera and
// physics headers are kept apart).

#include <glm/glm.hpp>

namespace engine {
class GameObject;
}

namespace frame::testing {

// A camera tagged as the main camera at position, looking along +z.
engine::GameObject& MakeMainCamera(const glm::vec3& position);

}  // namespace frame::testing
