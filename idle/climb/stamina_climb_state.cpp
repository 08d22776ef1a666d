/*
 * Drives one climb from entry to exit. Entry fixes the top height and the stamina capacity, input
 * is copied in OnUpdate, and ComputeVelocity turns it into speed and stamina use. CheckClimbEnd
 * records how the climb ended, and OnExit places the player by that record, so the check has to
 * run before the exit. SetTired is the one place that switches tiredness, and it resets the
 * stamina counters each time.
 */
#include "idle/climb/stamina_climb_state.h"

#include <limits>

#include "engine/core/log.h"
#include "frame/toast/ui_notify.h"

namespace idle {

using engine::Vec3;

void StaminaClimbState::Toast(const std::string& text) {
  if (frame::UINotify* notify = frame::UINotify::Instance()) notify->ShowNotify(text);
}

void StaminaClimbState::OnEnter() {
  CharacterState::OnEnter();
  if (engine::GameObject* parent = m_lightningParent.Get()) parent->SetActive(true);
  SetTired(false, false);
  m_onStateChanged.Raise(true);

  jumpRequest_ = false;
  verticalInput_ = 1.0f;
  // A new climb: how the last one ended must not place this one's exit.
  leaveMode_ = tmpl::LadderState::CLIMBING;
  SetAnimatorBool(IsBlimbingParameter, true);

  if (engine::BoxCollider* box = trussBox_.Get()) {
    const engine::Bounds bounds = box->bounds();
    topHeight_ = bounds.center.y + bounds.extents.y;
  } else {
    // Nothing to climb: the climb ends at once, in place.
    engine::Log::Error(name(), "climb entered without a truss box");
    // With the lowest float as the top, any normal height is above it and the first CheckClimbEnd
    // ends the climb.
    topHeight_ = std::numeric_limits<float>::lowest();
  }

  if (engine::CharacterMotor* m = motor()) m->SetBaseVelocity(Vec3(0.0f));
  // Read here as well, so that a velocity step before the first OnUpdate does not use the last
  // climb's stick.
  if (tmpl::CharacterInputHolder* in = input()) moveInput_ = in->MoveInput;
  usedStamina_ = 0.0f;
  // Copied once per climb: a change to m_maxStamina counts from the next entry.
  capacity_ = m_maxStamina;

  if (m_climbSpeed < kTooSlowSpeed) Toast(TOO_SLOW);
}

void StaminaClimbState::OnUpdate(float) {
  tmpl::CharacterInputHolder* in = input();
  if (!in) return;
  moveInput_ = in->MoveInput;
  if (in->JumpPressed) {
    jumpRequest_ = true;
    // The press is consumed here, while the request itself stays set until the next OnEnter.
    in->JumpPressed = false;
  }
}

void StaminaClimbState::ComputeVelocity(Vec3& velocity, float dt) {
  engine::CharacterMotor& m = *motor();
  float v = moveInput_.z;
  verticalInput_ = v;
  // Auto-climb replaces the stick only when it is idle on both axes. A purely sideways stick
  // counts as input, so v stays 0 and the player hangs still even with auto-climb on.
  // verticalInput_ keeps the stick's own value, never the auto-climb one.
  if (glm::dot(moveInput_, moveInput_) <= 0.001f) {
    verticalInput_ = 0.0f;
    v = static_cast<float>(autoClimb_);
  }
  if (v > 0.01f && m.groundingStatus().foundAnyGround) m.ForceUnground(0.1f);

  // The tired speed is fixed: neither the wing bonus nor the map multiplier changes it.
  const float speed = m_isTired ? kTiredSpeed : m_climbSpeed;
  velocity = m.characterUp() * (v * speed);

  if (m_unlimitedStamina) {
    // Time is taken off only in this method, and while it lasts stamina is neither used nor given
    // back.
    unlimitedTimeLeft_ -= dt;
    if (unlimitedTimeLeft_ <= 0.0f) m_unlimitedStamina = false;
  } else if (m_isTired) {
    // Hanging still or going down counts as rest, and any upward step starts the count again. With
    // auto-climb at 1 an idle stick gives v = 1, so resting then needs a downward pull.
    if (v < 0.01f) {
      restTimer_ += dt;
      if (restTimer_ >= kRestSeconds) SetTired(false, true);
    } else {
      restTimer_ = 0.0f;
    }
  } else {
    // Use follows the stick, not the climb speed: with a capacity of 20, full stick lasts 20 s and
    // half stick 40 s.
    usedStamina_ += v * dt;
    if (capacity_ <= usedStamina_) {
      staminaExhausted_.Raise();
      SetTired(true, true);
    }
  }
}

void StaminaClimbState::AfterMotorUpdate(float) {
  SetAnimatorFloat(VerticalSpeedParameter, motor()->baseVelocity().y);
}

bool StaminaClimbState::CheckClimbEnd() {
  engine::CharacterMotor* m = motor();
  if (!m) return false;
  if (m->transientPosition().y > topHeight_) {
    leaveMode_ = tmpl::LadderState::LEAVING_TOP;
    return true;
  }
  // The downward pull is required because a climb starts on the ground; without it the climb would
  // end as it began.
  if (m->groundingStatus().isStableOnGround && verticalInput_ < -0.1f) {
    leaveMode_ = tmpl::LadderState::LEAVING_BOTTOM;
    return true;
  }
  return false;
}

void StaminaClimbState::OnExit() {
  if (engine::GameObject* parent = m_lightningParent.Get()) parent->SetActive(false);
  if (engine::CharacterMotor* m = motor()) {
    engine::BoxCollider* box = trussBox_.Get();
    // A top exit without a box, as after an entry with no truss, takes the other branch and leaves
    // the player where it is.
    if (leaveMode_ == tmpl::LadderState::LEAVING_TOP && box) {
      const Vec3 p = box->ClosestPoint(m->transientPosition());
      const Vec3 forward = engine::SafeNormalize(m->characterForward());
      m->SetPosition({p.x + forward.x * 0.2f, p.y + 0.01f + forward.y * 0.2f,
                      p.z + forward.z * 0.2f},
                     true);
      // forward has unit length, so this is 1 unit per second.
      m->SetBaseVelocity(forward);
    } else {
      m->SetBaseVelocity(Vec3(0.0f));
    }
  }
  SetAnimatorBool(IsBlimbingParameter, false);
  m_onStateChanged.Raise(false);
  SetTired(false, false);
}

void StaminaClimbState::SetTired(bool tired, bool toast) {
  restTimer_ = 0.0f;
  m_isTired = tired;
  if (toast) Toast(tired ? NEED_TO_REST : RESTED);
  // Cleared both ways, so a rested player starts again with the full capacity.
  usedStamina_ = 0.0f;
}

void StaminaClimbState::GrantUnlimitedStamina() {
  m_unlimitedStamina = true;
  // Sets the time rather than adding to it: a second grant with 150 s left gives 200 s, not 350.
  unlimitedTimeLeft_ = kUnlimitedSeconds;
  SetTired(false, true);
}

void StaminaClimbState::SetClimbBonus(float bonus) {
  climbBonus_ = bonus;
  m_climbSpeed = (m_baseClimbSpeed + bonus) * m_currentGlobalMultiplier;
  // The trail ignores the map multiplier. With base 10, bonus 5 and multiplier 2 the climb speed
  // is 30, but the trail is chosen for 15.
  UpdateLightningTrails(m_baseClimbSpeed + bonus);
}

void StaminaClimbState::SetGlobalMultiplier(float multiplier) {
  m_currentGlobalMultiplier = multiplier;
  m_climbSpeed = (m_baseClimbSpeed + climbBonus_) * multiplier;
}

void StaminaClimbState::UpdateLightningTrails(float speed) {
  // The decade of the speed (1 for 10-99, 2 for 100-999, ...), at most one
  // per trail; below 10 (0, negative, not a number) no trail.
  const int count = static_cast<int>(m_lightningTrails.size());
  int decades = 0;
  // For 250 the loop runs twice (250, 25, then 2.5 stops it), giving index 1. The limit on decades
  // also ends the loop for an infinite speed.
  for (double s = speed; s >= 10.0 && decades < count; s /= 10.0) ++decades;
  const int index = decades - 1;
  if (index == m_currentLightningTrails) return;
  if (m_currentLightningTrails >= 0 && m_currentLightningTrails < count) {
    if (engine::GameObject* old = m_lightningTrails[m_currentLightningTrails].Get()) {
      old->SetActive(false);
    }
  }
  if (index >= 0) {
    if (engine::GameObject* now = m_lightningTrails[index].Get()) now->SetActive(true);
  }
  m_currentLightningTrails = index;
}

}  // namespace idle
