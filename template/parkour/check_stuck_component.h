#pragma once
// Reports a character that tries to move (squared speed above 0.04) but
// covers less than minDistancePerSecond per checkInterval for stuckTimeToDie
// seconds. Called once per physics step with the step time. A switched-off
// motor is never stuck; the check restarts from where it stands.

#include "engine/core/object.h"
#include "engine/math/math.h"
#include "engine/motor/character_motor.h"

namespace tmpl {

class CheckStuckComponent {
 public:
  CheckStuckComponent(engine::CharacterMotor* motor, float checkInterval,
                      float minDistancePerSecond, float stuckTimeToDie);

  // Timers to zero, last position = the current position.
  void ResetCheck();
  bool IsStuck(float deltaTime);

  float checkInterval = 1.0f;
  float minDistancePerSecond = 1.0f;
  float stuckTimeToDie = 3.0f;
  bool IgnoreY = true;
  float stuckTime() const { return stuckTime_; }

 private:
  engine::Vec3 Position() const;

  engine::Ref<engine::CharacterMotor> Motor;
  engine::Vec3 lastPosition_{0.0f};
  float intervalTimer_ = 0.0f;
  float stuckTime_ = 0.0f;
};

}  // namespace tmpl
