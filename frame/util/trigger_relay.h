#pragma once
// Passes the trigger contacts of its object's colliders on to callbacks set
// by other code (the item framework of the escape games). Each callback is
// optional.

#include <functional>

#include "engine/core/component.h"

namespace frame {

class TriggerRelay : public engine::Component {
 public:
  std::function<void(engine::Collider&)> onTriggerEnter;
  std::function<void(engine::Collider&)> onTriggerExit;

  void OnTriggerEnter(engine::Collider& other) override {
    if (onTriggerEnter) onTriggerEnter(other);
  }
  void OnTriggerExit(engine::Collider& other) override {
    if (onTriggerExit) onTriggerExit(other);
  }
};

}  // namespace frame
