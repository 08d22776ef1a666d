#pragma once
// An area marker: a sphere of Radius around the object (the climb map places
// its bots inside one). Color is the editor colour of its outline.

#include "engine/core/component.h"
#include "engine/math/color.h"

namespace idle {

class SphereMarker : public engine::Component {
 public:
  float Radius = 1.0f;
  engine::Color Color = engine::Color::White();
};

}  // namespace idle
