/*
 * Puts one shared override controller between a character state and the gears, so clips set by
 * Gear::ShowGraphics reach that state's animations.
 */
#include "template/gear/gear_animator_override_setup.h"

#include <memory>

#include "engine/core/log.h"

namespace tmpl {

void GearAnimatorOverrideSetup::Awake() {
  GearController* controller = m_gearController.Get();
  CharacterState* state = m_state.Get();
  if (!controller || !state || !state->m_stateAnimationController) {
    engine::Log::Warning("GearAnimatorOverrideSetup",
                         "needs a gear controller and a state with an animator controller");
    return;
  }
  auto wrapped =
      std::make_shared<engine::AnimatorOverrideController>(state->m_stateAnimationController);
  state->m_stateAnimationController = wrapped;
  // GearController::Awake leaves this field alone, so either component may awake first.
  controller->m_equipGraphics.overrideController = wrapped;
}

}  // namespace tmpl
