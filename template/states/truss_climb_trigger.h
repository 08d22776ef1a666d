#pragma once
// Entry and exit rule of truss climbing for wirings that use it in place of
// the standard set-up's truss check. Subscribe OnWallHit to the normal
// state's OnWallHitEvent; use ShouldEnter and ShouldExit as the two
// transitions' conditions.
//
// A wall hit requests a climb only when the hit is a wall (normal.y at most
// 0.5) on the truss layers, the character moves (planar speed squared above
// 0.1), and both its forward and its planar velocity are within 30 degrees
// of the way into the wall. Other hits change nothing.

#include <memory>

#include "engine/core/object.h"
#include "engine/math/math.h"
#include "engine/motor/character_motor.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "template/character/character_state_controller.h"

namespace tmpl {

class NormalMovementState;
class TrussClimbingState;

class TrussClimbTrigger {
 public:
  TrussClimbTrigger(engine::CharacterMotor* motor, engine::LayerMask trussLayer,
                    TrussClimbingState* trussState);

  void OnWallHit(engine::Collider& collider, const engine::Vec3& normal, const engine::Vec3& point);
  bool ShouldEnter() const { return ClimbRequested; }
  // The truss state's end check; a climb that goes on stays requested.
  bool ShouldExit();

  bool ClimbRequested = false;

  // The wiring's two halves, each through a weak reference so that a
  // trigger gone with its wiring is never called: the normal state's wall
  // hits feed OnWallHit, and normal -> truss on ShouldEnter, truss -> normal
  // on ShouldExit are added to the controller (at the caller's point in the
  // transition order).
  static void ListenToWallHits(NormalMovementState& normal, std::weak_ptr<TrussClimbTrigger> trigger);
  static void AddTransitions(CharacterStateController& controller, CharacterState& normal,
                             CharacterState& truss, std::weak_ptr<TrussClimbTrigger> trigger);

 private:
  engine::Ref<engine::CharacterMotor> motor_;
  engine::LayerMask trussLayer_;
  engine::Ref<TrussClimbingState> trussState_;
};

}  // namespace tmpl
