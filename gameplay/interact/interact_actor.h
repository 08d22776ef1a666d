#pragma once
// Makes its object the actor of the proximity service when it starts.

#include "engine/core/component.h"

namespace gameplay {

class InteractActor : public engine::Component {
 public:
  void Start() override;
};

}  // namespace gameplay
