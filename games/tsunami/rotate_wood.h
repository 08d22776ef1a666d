#pragma once
// Spins a rolling log about its own position every frame: _rotationSpeed
// degrees per second around world up, world forward and world right, in that
// order, each when its flag is on.

#include "engine/core/component.h"

namespace tsunami {

class RotateWood : public engine::Component {
 public:
  bool _rotationY = false;
  bool _rotationZ = false;
  bool _rotationX = false;
  float _rotationSpeed = 30.0f;  // degrees per second

  void Update() override;
};

}  // namespace tsunami
