#pragma once
// Raises onClick when a click or tap lands on a collider of this object
// (the nearest collider under the pointer, seen from the main camera).

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace frame {

class MouseDownRelay : public engine::Component {
 public:
  MouseDownRelay() = default;
  // Listeners are not copied.
  MouseDownRelay(const MouseDownRelay& other) : Component(other) {}

  engine::Event<> onClick;

  void Update() override;
};

}  // namespace frame
