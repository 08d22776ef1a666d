/*
 * Wires the character's normal, truss and death states at Awake. Wall hits from normal movement
 * only set the flags IsDead and TrussRequested; the transition conditions read them when they are
 * next tested, so no handler changes the state itself. The death state's completion event clears
 * IsDead, which opens the way back to normal.
 */
#include "template/states/character_state_setup.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "frame/trace/game_trace.h"
#include "template/character/death_cause.h"

namespace tmpl {

void CharacterStateSetup::Awake() {
  CharacterStateController* controller = StateController.Get();
  NormalMovementState* normal = m_normalMovement.Get();
  TrussClimbingState* truss = m_trussClimbing.Get();
  DeathState* death = m_deathState.Get();
  if (!controller || !normal || !truss || !death) {
    engine::Log::Error(name(), "state set-up needs the controller and its three states");
    return;
  }
  // Held as a value, so the handlers keep the kill tag and truss layers as they were at this
  // moment.
  blackboard_ = controller->blackboard();

  connections_.Connect(normal->OnWallHitEvent, [this](engine::Collider& c, engine::Vec3 n,
                                                      engine::Vec3) { CheckTruss(c, n); });
  connections_.Connect(normal->OnWallHitEvent,
                       [this](engine::Collider& c, engine::Vec3, engine::Vec3) { CheckKill(c); });
  connections_.Connect(death->OnDeathStateComplete, [this] {
    if (IsDead) Trace("respawn", {});
    IsDead = false;
    OnDeathAction.Raise();
  });

  controller->AddTransition(*normal, *death, [this] { return IsDead; });
  controller->AddTransition(*death, *normal, [this] { return !IsDead; });
  // Testing this condition uses up the request: it returns true once and the flag is false
  // afterwards.
  controller->AddTransition(*normal, *truss,
                            [this] { return std::exchange(TrussRequested, false); });
  // An empty reference counts as a finished climb, so the way back to normal stays open.
  controller->AddTransition(*truss, *normal, [truss = engine::Ref<TrussClimbingState>(truss)] {
    return truss ? truss->CheckClimbEnd() : true;
  });
}

void CharacterStateSetup::CheckTruss(engine::Collider& collider, const engine::Vec3& normal) {
  // For a unit normal, 0.5 is a surface tilted 60 degrees from level; flatter ones return early
  // and leave a pending request as it is.
  if (normal.y > 0.5f) return;
  if ((blackboard_.m_trussLayer & engine::LayerBit(collider.gameObject().layer())) == 0) return;
  const engine::CharacterMotor* motor = blackboard_.Motor.Get();
  const engine::Vec3 into = engine::Horizontal(-normal);
  if (motor && engine::Angle(into, motor->characterForward()) < 30.0f) {
    if (TrussClimbingState* truss = m_trussClimbing.Get()) truss->SetCurrentTruss(&collider);
    TrussRequested = true;
  } else {
    TrussRequested = false;
  }
}

void CharacterStateSetup::CheckKill(engine::Collider& collider) {
  // Further hits while dead return here, so one death is traced once.
  if (IsDead || !collider.gameObject().CompareTag(blackboard_.m_killTag)) return;
  IsDead = true;
  Trace("death", DeathCauseName(DeathCause::Kill));
}

void CharacterStateSetup::Trace(std::string_view event, std::string_view value) const {
  if (!frame::GameTrace::IsOpen()) return;
  const CharacterStateController* controller = StateController.Get();
  const bool player = controller && dynamic_cast<const PlayerInputBrain*>(controller->brain());
  frame::GameTrace::WriteAbout(event, value, player ? std::string_view() : gameObject().name());
}

}  // namespace tmpl
