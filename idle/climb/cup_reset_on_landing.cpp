/*
 * Makes the cup on its own object available again when the fall state reports a landing; without a
 * fall state it warns and connects nothing.
 */
#include "idle/climb/cup_reset_on_landing.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace idle {

void CupResetOnLanding::Awake() {
  ClimbFallState* fall = m_fallState.Get();
  if (!fall) {
    engine::Log::Warning("CupResetOnLanding", "no fall state: the cup never comes back");
    return;
  }
  const engine::Ref<ClimbCup> cup(gameObject().GetComponent<ClimbCup>());
  landed_ = fall->OnGroundHitEvent.Connect([cup] {
    if (ClimbCup* c = cup.Get()) c->SetAvailable(true);
  });
}

}  // namespace idle
