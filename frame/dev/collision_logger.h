#pragma once
// A developer tool: logs the name of the other object on each trigger and
// collision event that is switched on.

#include "engine/core/component.h"

namespace frame {

class CollisionLogger : public engine::Component {
 public:
  bool logTriggerEnter = true;
  bool logTriggerExit = true;
  bool logCollisionEnter = true;
  bool logCollisionExit = true;

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnCollisionExit(const engine::Collision& collision) override;
};

}  // namespace frame
