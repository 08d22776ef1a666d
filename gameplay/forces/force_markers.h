#pragma once
// The passive markers that obstacle courses put on their level objects;
// the receivers on the characters read them.

#include "engine/core/component.h"
#include "engine/math/math.h"

namespace gameplay {

// On a belt's collider: a character standing on it is carried along.
class ConveyorSurface : public engine::Component {
 public:
  engine::Vec3 LocalDirection{0.0f, 0.0f, 1.0f};
  float Speed = 3.0f;  // m/s
  engine::Vec3 Push() const;
};

// On a fan's trigger volume: a character inside is blown along.
class WindZone : public engine::Component {
 public:
  engine::Vec3 LocalDirection{0.0f, 0.0f, 1.0f};
  bool affectGround = true;  // pushes a character on stable ground
  bool affectAir = true;     // pushes a character off the ground
  float Speed = 3.0f;        // m/s
  engine::Vec3 Push() const;
};

// On a jump pad's trigger: launches a character that touches it.
class JumpObject : public engine::Component {
 public:
  float multipleAirSpeed = 1.75f;  // multiplier of the jump and air speeds
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace gameplay
