#pragma once
// Base of a mini-game's player wiring on the template's states: normal
// movement, truss climbing and death, deaths by contact, and the death,
// revive and respawn operations that each game completes in its subclass.
// It sits on the player object beside the state controller and its states,
// which are set before it awakes (all in one Runtime::Build).
//
// Transitions, tested in this order (death comes before the truss, so a
// kill and a truss contact in one frame lead to death):
//   normal         -> death           IsDead
//   truss climbing -> death           IsDead
//   death          -> normal          not IsDead
//   normal         -> truss climbing  TrussRequested (reading it clears it)
//   truss climbing -> normal          the truss state's CheckClimbEnd
//
// Wall hits of the normal state (only reported while it is current, so a
// climbing player is not killed by contact), in this order:
//   truss check  a floor-like hit (n.y > 0.5) changes nothing; otherwise
//                TrussRequested = truss layer and the full 3D angle between
//                the motor's forward and -n below 30 degrees (a zero-length
//                vector counts as 0 degrees); a request makes the collider
//                the truss state's current truss (none when not a box).
//   kill check   while alive: the instant-death tag kills through the
//                shield, the blackboard's kill tag unless the shield is on;
//                both call Dead(none, false), so a contact death never
//                offers the revive popup.
//
// Dead sets IsDead, plays the death state, switches the motor off, plays
// the dead sound and writes "game death <cause>" (kill, instant, or other
// for a game's own call). A Dead while IsDead is refused (false): no second
// sound, animation or decision. The death state returns to normal movement
// after its own m_respawnTime (the game's popup may still be open); the
// motor stays off until ReviveInPlace, RespawnAfterDecline or
// RespawnWithoutRevive switches it back on.
//
// A game's subclass: Dead calls the base (and stops when it refuses), logs
// the game's death event and, after the game's death delay, calls
// RespawnWithoutRevive(onRespawn) when popupRevival is false, else offers
// the revive popup with ReviveInPlace(onRespawn) as the revive and
// RespawnAfterDecline(onRespawn) as the decline. Its RespawnAfterDecline
// and RespawnWithoutRevive call the base and then Respawn where the game
// wants the player back; ReviveInPlace keeps the player where it died.
//
// IsDead clears only when the death state ends: a game that adds states of
// its own (a jetpack) adds their transition to the death state on IsDead.
//
// Switching the component off stops the treadmill loop sound.

#include <functional>
#include <memory>
#include <string_view>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/motor/character_motor.h"
#include "engine/physics/collider.h"
#include "template/character/character_state_controller.h"
#include "template/character/cubra_state_blackboard.h"
#include "template/character/death_cause.h"
#include "template/states/death_state.h"
#include "template/states/normal_movement_state.h"
#include "template/states/truss_climbing_state.h"

namespace gameplay {

class Pelmo_StateMachineInitializer : public engine::Component {
 public:
  using Action = std::function<void()>;

  static constexpr std::string_view kDeathStateName = "Death";
  static constexpr std::string_view kRespawnStateName = "Respawn";
  static constexpr float kTrussAngle = 30.0f;  // degrees

  // The wiring.
  void Awake() override;
  void LateUpdate() override;
  void OnDisable() override;

  // False (and nothing done) while already dead.
  virtual bool Dead(Action onRespawn, bool popupRevival);
  virtual void ReviveInPlace(Action onRespawn);
  virtual void RespawnAfterDecline(Action onRespawn);
  virtual void RespawnWithoutRevive(Action onRespawn);

  // Places the motor at the pose without interpolation, plays the respawn
  // state, grounded true and planar speed 0.
  void Respawn(const engine::Transform& pos);
  void SetInputEnabled(bool enabled);

  // The wall-hit handlers.
  void CheckTruss(engine::Collider& collider, const engine::Vec3& normal);
  void CheckKill(engine::Collider& collider);

  // True from Dead until a revive or respawn switches the motor back on.
  bool awaitingRespawn() const { return awaitingRespawn_; }

  // Scene data, set before the component awakes (motor: the blackboard's
  // when unset).
  engine::Ref<engine::CharacterMotor> motor;
  engine::Ref<tmpl::NormalMovementState> normalMovement;
  bool TrussRequested = false;
  engine::Ref<engine::Animator> characterAnimator;
  engine::Ref<tmpl::CharacterStateController> stateController;
  engine::Ref<tmpl::TrussClimbingState> trussClimbing;
  engine::Ref<tmpl::DeathState> deathState;

  // Made when the component awakes on the normal state's animator
  // controller (the animator's when the state has none); the normal state
  // plays it. Subclasses install it on their own states.
  std::shared_ptr<engine::AnimatorOverrideController> AnimatorOverride;
  // The state controller's blackboard, copied when the component awakes.
  tmpl::CubraStateBlackboard Blackboard;
  bool IsDead = false;

 protected:
  // Dead(none, false) for a death of this cause (a game's own checks:
  // falls, hazards); the trace names the cause.
  bool KillBy(tmpl::DeathCause cause);
  // Writes "game respawn <fields>" for the player.
  static void TraceRespawn(std::string_view fields = {});

 private:
  void SetMotorEnabled(bool enabled);
  void Revived(const Action& onRespawn);

  tmpl::DeathCause nextCause_ = tmpl::DeathCause::Other;
  bool awaitingRespawn_ = false;
  engine::ConnectionSet connections_;
};

}  // namespace gameplay
