#pragma once
// Turns trigger contacts of the player into scene events: onTriggerEnter
// and onTriggerExit for a collider whose object carries the player tag
// (frame::GameConstants::PlayerTag, "Player"); other colliders are ignored.

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/physics/collider.h"

namespace gameplay {

class TriggerEvents : public engine::Component {
 public:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  engine::Event<> onTriggerEnter;
  engine::Event<> onTriggerExit;
};

}  // namespace gameplay
