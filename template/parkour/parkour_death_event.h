#pragma once
// Decides when a racing character dies: a contact (trigger or wall hit of a
// killable state) with a deadly object (the kill tag unless the shield is
// on, the instant-death tag always), a fall faster than kFallDeathSpeed or
// below KillHeight (a fall death too), or being stuck. Kill marks the participant dead once, notes the cause and
// raises OnDeath.

#include <limits>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/motor/character_motor.h"
#include "engine/physics/collider.h"
#include "template/character/cubra_state_blackboard.h"
#include "template/character/death_cause.h"
#include "template/parkour/check_stuck_component.h"
#include "template/parkour/checkpoint_participant.h"

namespace tmpl {

class Parkour_DeathEvent : public engine::Component {
 public:
  static constexpr float kFallDeathSpeed = -30.0f;

  // Subscribes to the wall hits of the killable states.
  void Awake() override;
  // Builds the stuck check with the three settings below.
  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override { OnContact(other); }

  void Kill(DeathCause cause = DeathCause::Other);
  CheckStuckComponent* stuckCheck() const { return stuck_.get(); }
  // The cause of the last death (read from OnDeath's handlers).
  DeathCause lastCause() const { return lastCause_; }

  engine::Event<CheckpointParticipant&> OnDeath;
  engine::Ref<engine::CharacterMotor> Motor;
  engine::Ref<CheckpointParticipant> m_data;
  std::string m_killTag = kDefaultKillTag;
  bool FallDeath = true;
  // A character whose feet are below this height dies as in a fall, however
  // slowly it sinks (the lowest float: never).
  float KillHeight = std::numeric_limits<float>::lowest();
  bool StuckDeath = true;
  float checkInterval = 1.0f;
  float minDistancePerSecond = 1.0f;
  float stuckTimeToDie = 3.0f;

 private:
  bool IsDead() const;
  void OnContact(engine::Collider& other);

  std::unique_ptr<CheckStuckComponent> stuck_;
  DeathCause lastCause_ = DeathCause::Other;
};

}  // namespace tmpl
