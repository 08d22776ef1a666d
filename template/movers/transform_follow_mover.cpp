/*
 * Registers itself as the controller of the kinematic mover and answers each UpdateMovement call
 * with the target's pose; returning early leaves both goals as they came in.
 */
#include "template/movers/transform_follow_mover.h"

#include "engine/core/log.h"
#include "engine/core/transform.h"

namespace tmpl {

void TransformFollowMover::Awake() {
  engine::KinematicMover* mover = gameObject().GetComponent<engine::KinematicMover>();
  if (!mover) mover = &gameObject().AddComponent<engine::KinematicMover>();
  mover->SetController(this);
  mover_ = engine::Ref<engine::KinematicMover>(mover);
}

bool TransformFollowMover::FollowsItself(const engine::GameObject& target) const {
  // Climbs from the target to the root, starting with the target itself, so the mover's own object
  // is caught too.
  for (const engine::Transform* t = &target.transform(); t; t = t->parent()) {
    if (t == &transform()) return true;
  }
  return false;
}

void TransformFollowMover::UpdateMovement(engine::Vec3& goalPosition, engine::Quat& goalRotation,
                                          float) {
  const engine::GameObject* target = tr.Get();
  if (!target) return;
  if (FollowsItself(*target)) {
    // Remembers the refused target so that the error is not logged again at each step.
    if (refused_ != target) {
      engine::Log::Error(name(), "cannot follow {}: it is this mover or moves with it",
                         target->name());
      refused_ = target;
    }
    return;
  }
  goalPosition = target->transform().position();
  goalRotation = target->transform().rotation();
}

}  // namespace tmpl
