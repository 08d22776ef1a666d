#pragma once
// Value types of the physics queries: hits and the trigger choice (rays and
// bounds are the math library's).

#include <glm/glm.hpp>

#include "engine/math/geometry.h"
#include "engine/physics/layers.h"

namespace engine {

class Collider;
class Rigidbody;

// Whether a query sees trigger colliders. UseGlobal follows
// PhysicsWorld::queriesHitTriggers() (true unless changed).
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

struct RaycastHit {
  Collider* collider = nullptr;  // valid while the collider lives; null when nothing was hit
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
  float distance = 0.0f;
  int triangleIndex = -1;  // mesh colliders only

  Rigidbody* rigidbody() const;
};

}  // namespace engine
