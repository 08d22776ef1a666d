/*
 * Turns wall hits of the normal state into a climb request and hands the hit truss to the climbing
 * state. The request is a latch: OnWallHit sets it, ShouldEnter reads it and ShouldExit rewrites
 * it each time it is asked. The static functions hook these methods to the event and the
 * controller.
 */
#include "template/states/truss_climb_trigger.h"

#include "engine/core/game_object.h"
#include "template/states/normal_movement_state.h"
#include "template/states/truss_climbing_state.h"

namespace tmpl {

TrussClimbTrigger::TrussClimbTrigger(engine::CharacterMotor* motor, engine::LayerMask trussLayer,
                                     TrussClimbingState* trussState)
    : motor_(motor), trussLayer_(trussLayer), trussState_(trussState) {}

void TrussClimbTrigger::OnWallHit(engine::Collider& collider, const engine::Vec3& normal,
                                  const engine::Vec3&) {
  engine::CharacterMotor* m = motor_.Get();
  TrussClimbingState* truss = trussState_.Get();
  if (!m || !truss) return;
  if (normal.y > 0.5f) return;
  if ((trussLayer_ & engine::LayerBit(collider.gameObject().layer())) == 0) return;
  const engine::Vec3 planarVelocity = engine::Horizontal(m->baseVelocity());
  if (engine::SqrMagnitude(planarVelocity) <= 0.1f) return;
  const engine::Vec3 into = engine::Horizontal(-normal);
  // Strafing into a truss fails this test and sliding along it while facing it fails the next; 20
  // degrees off passes, exactly 30 does not.
  if (engine::Angle(into, m->characterForward()) >= 30.0f) return;
  if (engine::Angle(into, planarVelocity) >= 30.0f) return;
  ClimbRequested = true;
  truss->SetCurrentTruss(&collider);
}

// Asking has side effects: CheckClimbEnd may swap the current box or record how the climb ended.
// An end clears the request, so the climb does not restart until another wall hit qualifies.
bool TrussClimbTrigger::ShouldExit() {
  TrussClimbingState* truss = trussState_.Get();
  const bool end = truss ? truss->CheckClimbEnd() : true;
  ClimbRequested = !end;
  return end;
}

void TrussClimbTrigger::ListenToWallHits(NormalMovementState& normal,
                                         std::weak_ptr<TrussClimbTrigger> trigger) {
  normal.OnWallHitEvent.Subscribe(
      [trigger](engine::Collider& collider, engine::Vec3 normalVec, engine::Vec3 point) {
        if (auto t = trigger.lock()) t->OnWallHit(collider, normalVec, point);
      });
}

void TrussClimbTrigger::AddTransitions(CharacterStateController& controller, CharacterState& normal,
                                       CharacterState& truss,
                                       std::weak_ptr<TrussClimbTrigger> trigger) {
  controller.AddTransition(normal, truss, [trigger] {
    auto t = trigger.lock();
    return t && t->ShouldEnter();
  });
  // An expired trigger refuses entry but grants exit, so a character already climbing returns to
  // normal instead of being stuck.
  controller.AddTransition(truss, normal, [trigger] {
    auto t = trigger.lock();
    return !t || t->ShouldExit();
  });
}

}  // namespace tmpl
