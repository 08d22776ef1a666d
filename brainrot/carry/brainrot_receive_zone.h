#pragma once
// The trigger at a base's entrance where carried stacks become hot-bar
// brainrots. A collider tagged Player with a carrier (on it or above it):
// confetti and a 50 ms vibration when it carries something, then
// ReceiveUser(carrier, true); one tagged Bot with a carrier:
// ReceiveUser(carrier, false). Other colliders are ignored. Games derive
// their finish zone and override ReceiveUser.

#include <string_view>

#include "engine/core/component.h"

namespace engine {
class Collider;
}

namespace brainrot {

class BrainrotCarrier;

class BrainrotReceiveZone : public engine::Component {
 public:
  static constexpr std::string_view kBotTag = "Bot";
  static constexpr int kVibrationMs = 50;

  void OnTriggerEnter(engine::Collider& other) override;
  virtual void ReceiveUser(BrainrotCarrier& user, bool isPlayer);
};

}  // namespace brainrot
