#pragma once
// Tags the world puts on Bullet objects (internal to the physics sources):
// the user index says what the user pointer is, the second user index names
// the owner whose colliders never pair with each other.

#include "engine/core/object.h"

namespace engine::physics_ids {

inline constexpr int kOwnObject = 1;   // user pointer: the Collider
inline constexpr int kBodyObject = 2;  // user pointer: the Rigidbody; children carry colliders

// A positive id from an object's instance id.
inline int OwnerId(const Object& owner) {
  return static_cast<int>(owner.InstanceId() % 0x7FFFFFFEull) + 1;
}

}  // namespace engine::physics_ids
