#pragma once
// Crumbles the breakable objects the BreakContactReporter reports, and
// grows them back. While enabled, for each reported object: after
// kBreakDelay seconds it scales to zero over timeBreak, is deactivated, and
// timeRevive seconds later is activated again at scale zero and grows to
// scale 1 over kReviveGrowTime. On game time (the frame clock), as a tween
// sequence that ends if the object is destroyed.
//
// Every report starts its own sequence, also for an object already
// breaking: a second touch within the delay breaks and revives it twice, in
// overlapping sequences.

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"

namespace gameplay {

struct BreakablePlatformManagerSettings {
  float timeBreak = 0.5f;   // s, shrinking to nothing
  float timeRevive = 5.0f;  // s gone before it grows back
  bool operator==(const BreakablePlatformManagerSettings&) const = default;
};

class BreakablePlatformManager : public engine::Component, public BreakablePlatformManagerSettings {
 public:
  static constexpr float kBreakDelay = 1.3f;      // s from the touch to crumbling
  static constexpr float kReviveGrowTime = 0.5f;  // s

  using Settings = BreakablePlatformManagerSettings;
  const Settings& settings() const { return *this; }

  BreakablePlatformManager() = default;
  // Copies the settings; the copy subscribes on its own when enabled.
  BreakablePlatformManager(const BreakablePlatformManager& other)
      : engine::Component(other), BreakablePlatformManagerSettings(other) {}

  // Starts the break-and-revive sequence of one object.
  void Break(engine::GameObject& object);

  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::ScopedConnection reports_;
};

}  // namespace gameplay
