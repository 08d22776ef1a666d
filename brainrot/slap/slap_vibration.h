#pragma once
// Vibrates the device 50 ms whenever the Slappable on the same object is
// slapped (its OnAttempSlapped).

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace brainrot {

class SlapVibration : public engine::Component {
 public:
  void Start() override;

  static constexpr int kVibrateMilliseconds = 50;

 private:
  engine::ScopedConnection connection_;
};

}  // namespace brainrot
