/*
 * Wires the player's normal, climbing and death states together and carries it through death and
 * return. Awake turns wall hits into flags that the state transitions poll. A death sets IsDead
 * and awaitingRespawn_ together; the end of the death state clears the first, and one of the
 * revive or respawn methods clears the second. In between, LateUpdate holds the motor off.
 */
#include "gameplay/player/pelmo_state_machine_initializer.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "frame/audio/audio_manager.h"
#include "frame/trace/game_trace.h"
#include "gameplay/player/animator_params.h"
#include "template/shield/deadly_contact.h"

namespace gameplay {

void Pelmo_StateMachineInitializer::Awake() {
  tmpl::CharacterStateController* controller = stateController.Get();
  tmpl::NormalMovementState* normal = normalMovement.Get();
  tmpl::TrussClimbingState* truss = trussClimbing.Get();
  tmpl::DeathState* death = deathState.Get();
  // Nothing is connected unless all four parts are there, so the pointers below need no further
  // checks.
  if (!controller || !normal || !truss || !death) {
    engine::Log::Error(name(), "player wiring needs the state controller and its three states");
    return;
  }

  std::shared_ptr<engine::RuntimeAnimatorController> base = normal->m_stateAnimationController;
  // The normal state's own controller comes first; the animator's current one is the fallback.
  if (!base && characterAnimator) base = characterAnimator->runtimeAnimatorController();
  AnimatorOverride = std::make_shared<engine::AnimatorOverrideController>(base);
  // Without any controller to build on, the normal state keeps none, so
  // that entering it does not clear the animator.
  if (base) normal->m_stateAnimationController = AnimatorOverride;

  Blackboard = controller->blackboard();
  // A motor that was set beforehand is kept.
  if (!motor) motor = Blackboard.Motor;

  connections_.Connect(normal->OnWallHitEvent, [this](engine::Collider& c, engine::Vec3 n,
                                                      engine::Vec3) { CheckTruss(c, n); });
  connections_.Connect(normal->OnWallHitEvent,
                       [this](engine::Collider& c, engine::Vec3, engine::Vec3) { CheckKill(c); });
  // Clearing the flag is what opens the transition from death back to normal.
  connections_.Connect(death->OnDeathStateComplete, [this] { IsDead = false; });

  controller->AddTransition(*normal, *death, [this] { return IsDead; });
  controller->AddTransition(*truss, *death, [this] { return IsDead; });
  controller->AddTransition(*death, *normal, [this] { return !IsDead; });
  // Reading the request also clears it, so one wall hit starts at most one climb.
  controller->AddTransition(*normal, *truss,
                            [this] { return std::exchange(TrussRequested, false); });
  controller->AddTransition(*truss, *normal,
                            [state = engine::Ref<tmpl::TrussClimbingState>(truss)] {
                              // If the climbing state no longer exists, the climb counts as ended.
                              return state ? state->CheckClimbEnd() : true;
                            });
}

void Pelmo_StateMachineInitializer::CheckTruss(engine::Collider& collider,
                                               const engine::Vec3& normal) {
  // For a unit normal, y above 0.5 means a surface tilted less than 60 degrees from level, which
  // is a floor or slope rather than a wall. A pending request is left as it was.
  if (normal.y > 0.5f) return;
  const engine::CharacterMotor* m = motor.Get();
  const bool onLayer =
      (Blackboard.m_trussLayer & engine::LayerBit(collider.gameObject().layer())) != 0;
  // The negated normal points into the wall, so facing it squarely gives an angle of 0. The result
  // overwrites the flag, so a later hit on an ordinary wall withdraws a request not yet taken.
  TrussRequested = onLayer && m && engine::Angle(m->characterForward(), -normal) < kTrussAngle;
  if (!TrussRequested) return;
  if (tmpl::TrussClimbingState* truss = trussClimbing.Get()) truss->SetCurrentTruss(&collider);
}

void Pelmo_StateMachineInitializer::CheckKill(engine::Collider& collider) {
  // Contacts can go on during the death; leaving here spares a warning from Dead for each of them.
  if (IsDead) return;
  const engine::GameObject& other = collider.gameObject();
  if (!tmpl::IsDeadlyContact(other, Blackboard.m_killTag)) return;
  KillBy(other.CompareTag(tmpl::kInstantDeathTag) ? tmpl::DeathCause::InstantDeath
                                                  : tmpl::DeathCause::Kill);
}

bool Pelmo_StateMachineInitializer::KillBy(tmpl::DeathCause cause) {
  // Dead has no parameter for the cause, so it is passed through this member.
  nextCause_ = cause;
  return Dead(nullptr, false);
}

bool Pelmo_StateMachineInitializer::Dead(Action /*onRespawn*/, bool /*popupRevival*/) {
  // Taken before the check below, so a refused death does not leave its cause for the next one. A
  // direct call of Dead records Other.
  const tmpl::DeathCause cause = std::exchange(nextCause_, tmpl::DeathCause::Other);
  if (IsDead) {
    engine::Log::Warning(name(), "already dead: a second death is ignored");
    return false;
  }
  IsDead = true;
  awaitingRespawn_ = true;
  if (engine::Animator* animator = characterAnimator.Get()) animator->Play(kDeathStateName);
  SetMotorEnabled(false);
  if (frame::AudioManager* audio = frame::AudioManager::Instance()) audio->PlayDeadSound();
  frame::GameTrace::Write("death", tmpl::DeathCauseName(cause));
  return true;
}

void Pelmo_StateMachineInitializer::ReviveInPlace(Action onRespawn) {
  SetMotorEnabled(true);
  // Given the player's own transform, this keeps it in place but still resets the animator.
  Respawn(transform());
  Revived(onRespawn);
}

void Pelmo_StateMachineInitializer::RespawnAfterDecline(Action onRespawn) {
  SetMotorEnabled(true);
  // Neither the position nor the animator is touched here, unlike in ReviveInPlace.
  Revived(onRespawn);
}

void Pelmo_StateMachineInitializer::RespawnWithoutRevive(Action onRespawn) {
  SetMotorEnabled(true);
  Revived(onRespawn);
}

void Pelmo_StateMachineInitializer::Revived(const Action& onRespawn) {
  // Cleared before the callback: if that kills the player again, the new wait must not be erased.
  // While it stays set, LateUpdate would switch the motor off again.
  awaitingRespawn_ = false;
  if (onRespawn) onRespawn();
}

void Pelmo_StateMachineInitializer::Respawn(const engine::Transform& pos) {
  if (engine::CharacterMotor* m = motor.Get()) {
    m->SetPositionAndRotation(pos.position(), pos.rotation(), true);
  }
  engine::Animator* animator = characterAnimator.Get();
  // The move above does not depend on the animator; only the pose reset is skipped without one.
  if (!animator) return;
  animator->Play(kRespawnStateName);
  animator->SetBool(AnimatorParams::Ids().grounded, true);
  animator->SetFloat(AnimatorParams::Ids().moveSpeed, 0.0f);
}

void Pelmo_StateMachineInitializer::SetInputEnabled(bool enabled) {
  if (tmpl::NormalMovementState* normal = normalMovement.Get()) normal->InputEnabled = enabled;
}

void Pelmo_StateMachineInitializer::LateUpdate() {
  // The death state switches the motor back on as it ends; the player stays
  // put until the game revives or respawns it.
  if (!awaitingRespawn_ || IsDead) return;
  engine::CharacterMotor* m = motor.Get();
  if (m && m->enabled()) m->SetEnabled(false);
}

void Pelmo_StateMachineInitializer::OnDisable() {
  // Stops the treadmill sound, which would otherwise have no one here to end it.
  if (frame::AudioManager* audio = frame::AudioManager::Instance()) audio->SetTreadmillLoop(false);
}

void Pelmo_StateMachineInitializer::SetMotorEnabled(bool enabled) {
  if (engine::CharacterMotor* m = motor.Get()) m->SetEnabled(enabled);
}

void Pelmo_StateMachineInitializer::TraceRespawn(std::string_view fields) {
  frame::GameTrace::Write("respawn", fields);
}

}  // namespace gameplay
