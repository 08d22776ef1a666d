/*
 * Adds a fixed boost to a movement state once and records target and amounts for its later
 * removal.
 */
#include "template/states/add_speed.h"

namespace tmpl {

void AddSpeed::ApplyBoost() {
  NormalMovementState* normal = m_normalMovement.Get();
  if (!normal || applied_) return;
  normal->AddMaxSpeed(m_speedDelta);
  normal->AddAcceleration(m_accelerationDelta);
  applied_ = true;
  appliedTo_ = m_normalMovement;
  appliedSpeed_ = m_speedDelta;
  appliedAcceleration_ = m_accelerationDelta;
}

void AddSpeed::RemoveBoost() {
  if (!applied_) return;
  // Cleared before the target is looked up, so a boost whose target has gone can still be applied
  // anew.
  applied_ = false;
  // The deltas that were added, even when the fields changed meanwhile.
  if (NormalMovementState* normal = appliedTo_.Get()) {
    normal->AddMaxSpeed(-appliedSpeed_);
    normal->AddAcceleration(-appliedAcceleration_);
  }
  appliedTo_ = nullptr;
}

}  // namespace tmpl
