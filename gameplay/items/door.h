#pragma once
// A door that a carried key opens: the key touching it is spent, the door
// swings open (local Euler (0, 0, 90) in 0.5 s, linear) with its collider
// off for good, and the bots held at its waypoint go on.

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "template/waypoints/waypoint.h"

namespace gameplay {

// The tag of a key's object (the one in the player's hand).
inline constexpr const char* kKeyTag = "Key";

class G4_Door : public engine::Component {
 public:
  engine::Ref<tmpl::Waypoint> waypointWait;
  static constexpr float kOpenSeconds = 0.5f;

  void OnTriggerEnter(engine::Collider& other) override;
  bool opened() const { return opened_; }

  engine::Event<> OnOpened;

 private:
  bool opened_ = false;
};

}  // namespace gameplay
