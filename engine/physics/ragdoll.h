#pragma once
// Switches every rigid body of a hierarchy (a ragdoll: bodies linked by
// joints) between kinematic (posed by its transforms, e.g. an animation)
// and dynamic (falling under gravity) in one call.

#include <vector>

#include "engine/core/component.h"

namespace engine {

class Rigidbody;

class Ragdoll : public Component {
 public:
  // The bodies on this object and its children, active or not.
  std::vector<Rigidbody*> bodies() const;
  // Kinematic when every body is kinematic.
  bool isKinematic() const;
  void SetKinematic(bool kinematic);
};

}  // namespace engine
