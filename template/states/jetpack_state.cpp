/*
 * Turns held jetpack input into lift, planar flight and a leaning body. OnUpdate stores the
 * movement direction each frame; the motor callbacks use it, with BeforeMotorUpdate settling
 * verticalSpeed_ and ComputeVelocity adding that to the planar velocity. flying_ marks a flight
 * from take-off to landing or exit, and the start and end events tell listeners such as the fuel
 * tank.
 */
#include "template/states/jetpack_state.h"

#include "template/states/jetpack_fuel.h"

namespace tmpl {

using engine::Vec3;

bool JetpackState::HasFuel() const {
  const JetpackFuel* tank = fuel.Get();
  return tank && tank->currentFuel > 0.0f;
}

bool JetpackState::CanFly() const {
  const CharacterInputHolder* in = input();
  return canJetpack && in && in->JetpackHeld && HasFuel();
}

// A missing tank is no reason to stop here, although CanFly refuses to fly without one.
bool JetpackState::ShouldStopFlying() const {
  const CharacterInputHolder* in = input();
  if (!in || !in->JetpackHeld || !canJetpack) return true;
  const JetpackFuel* tank = fuel.Get();
  return tank && tank->currentFuel <= 0.0f;
}

void JetpackState::OnEnter() {
  CharacterState::OnEnter();
  lean_ = 0.0f;
  flying_ = false;
  lookVector_ = Vec3(0.0f);
  verticalSpeed_ = 0.0f;
}

void JetpackState::OnExit() {
  flying_ = false;
  verticalSpeed_ = 0.0f;
  currentFlyHeight = 0.0f;
  // The held flag is dropped too, so CanFly stays false until the input sets it again.
  if (CharacterInputHolder* in = input()) in->JetpackHeld = false;
  onJetpackEnded.Raise();
}

void JetpackState::OnUpdate(float) {
  onJetpackUpdate.Raise();
  engine::CharacterMotor* m = motor();
  CharacterInputHolder* in = input();
  if (!m || !in) return;
  moveVector_ = engine::LookRotation(in->LookDirection, m->characterUp()) * in->MoveInput;
  lookVector_ = engine::SafeNormalize(moveVector_);
}

// The lift of one physics step. It runs in the motor's update, which calls
// only the current state: no lift, and no fuel spent, in any other state.
void JetpackState::BeforeMotorUpdate(float dt) {
  engine::CharacterMotor& m = *motor();
  if (CanFly()) {
    if (!flying_) {
      flying_ = true;
      verticalSpeed_ = 0.0f;
      m.ForceUnground(0.1f);
      onJetpackStarted.Raise();
    }
    verticalSpeed_ =
        engine::MoveTowards(verticalSpeed_, maxVerticalSpeed, verticalAcceleration * dt);
    // The last step is shortened to end at the cap: at height 7.9 of 8, with speed 10 and a 0.02
    // second step, the speed becomes 0.1 / 0.02 = 5. Once at the cap it becomes 0, a hover.
    if (currentFlyHeight + verticalSpeed_ * dt > maxFlyHeight) {
      verticalSpeed_ = (maxFlyHeight - currentFlyHeight) / dt;
    }
    currentFlyHeight += verticalSpeed_ * dt;
  } else if (flying_) {
    // flying_ stays true while sinking, so holding the button again before landing continues the
    // same flight without a second start event.
    verticalSpeed_ = engine::MoveTowards(verticalSpeed_, -descendSpeed, verticalAcceleration * dt);
    if (m.groundingStatus().isStableOnGround) {
      currentFlyHeight = 0.0f;
      verticalSpeed_ = 0.0f;
      flying_ = false;
    }
  } else {
    verticalSpeed_ = 0.0f;
  }
}

void JetpackState::ComputeVelocity(Vec3& v, float dt) {
  engine::CharacterMotor& m = *motor();
  const Vec3 up = m.characterUp();
  v = engine::SafeNormalize(engine::Horizontal(v)) * glm::length(v);
  // The double cross product drops the part along up, and the full length is put back: (0, 0.6,
  // 0.8) with up (0, 1, 0) gives direction (0, 0, 1) at full planarSpeed.
  const Vec3 target = engine::SafeNormalize(glm::cross(up, glm::cross(moveVector_, up))) *
                      glm::length(moveVector_) * planarSpeed;
  const float rate =
      engine::SqrMagnitude(target) < 0.01f ? BrakingSharpness : StableMovementSharpness;
  v = engine::Lerp(v, target, engine::SmoothingFactor(rate, dt));
  if (flying_) v += up * verticalSpeed_;
}

void JetpackState::ComputeRotation(engine::Quat& rotation, float dt) {
  const Vec3 lookFlat = engine::SafeNormalize(engine::Horizontal(lookVector_));
  const Vec3 moveFlat = engine::SafeNormalize(engine::Horizontal(moveVector_));
  Vec3 direction = rotation * engine::Vec3Forward;
  if (flying_ && engine::SqrMagnitude(moveFlat) > 0.01f) {
    direction = moveFlat;
  } else if (engine::SqrMagnitude(lookFlat) >= 0.01f) {
    direction = lookFlat;
  }
  rotation = engine::Slerp(rotation, engine::LookRotation(direction, engine::Vec3Up),
                           engine::SmoothingFactor(OrientationSharpness, dt));

  const float target = -MaxLeanAngle * engine::Clamp(moveVector_.x, -1.0f, 1.0f);
  // The factor is held to 0..1 so that lean_ cannot swing past its target.
  lean_ += (target - lean_) * engine::Clamp01(engine::SmoothingFactor(LeanSharpness, dt));
  if (engine::GameObject* skin = m_skinComponents.Get()) {
    skin->transform().SetLocalRotation(engine::Euler(0.0f, 0.0f, lean_));
  }
}

void JetpackState::AfterMotorUpdate(float) {
  const engine::CharacterMotor& m = *motor();
  const Vec3 v = m.baseVelocity();
  SetAnimatorFloat(SpeedParameter, glm::length(v - engine::Project(v, m.characterUp())));
}

}  // namespace tmpl
