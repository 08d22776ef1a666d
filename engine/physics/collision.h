#pragma once
// What OnCollisionEnter/Stay/Exit receive: the other collider and the
// contact points between the two, seen from the receiving side.

#include <vector>

#include <glm/glm.hpp>

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

struct ContactPoint {
  glm::vec3 point{0.0f};
  // Points from the other collider toward the receiving one.
  glm::vec3 normal{0.0f};
  // Negative while the two overlap.
  float separation = 0.0f;
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

struct Collision {
  Collider* collider = nullptr;        // the other collider
  Rigidbody* rigidbody = nullptr;      // the other collider's rigid body, if any
  GameObject* gameObject = nullptr;    // the other collider's object
  std::vector<ContactPoint> contacts;  // empty on exit
  // Velocity of the receiving side minus the other's, at the first contact.
  glm::vec3 relativeVelocity{0.0f};
};

}  // namespace engine
