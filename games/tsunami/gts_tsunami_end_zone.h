#pragma once
// The trigger at the track's end: a collider whose object carries the wave
// tag (a wave or log that gets there before its tween ends) has its local z
// set to 0 and goes back to the pool; other colliders are ignored.

#include "engine/core/component.h"

namespace tsunami {

class GTS_TsunamiEndZone : public engine::Component {
 public:
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace tsunami
