/*
 * Shows a line to the chosen slot and polls the base until it has an active slot. Any active slot
 * passes the step, not just the one pointed at. Finish and OnEnd both drop the gear connection,
 * and OnEnd hides the line.
 */
#include "games/tsunami/tb_tutor_step_place_brainrot.h"

#include "brainrot/carry/brainrot_stack_gear.h"
#include "engine/core/game_object.h"
#include "gameplay/steps/tutorial_guide.h"

namespace tsunami {

bool TB_TutorStepPlaceBrainrot::IsDone() {
  const brainrot::Brainrot_BaseManager* base = m_base.Get();
  return base && !base->m_activeSlots.empty();
}

void TB_TutorStepPlaceBrainrot::OnBegin() {
  brainrot::BrainrotCarrier* user = m_user.Get();
  if (brainrot::BrainrotStackGear* stack = user ? user->stackGear() : nullptr) {
    drop_ = stack->OnDropBrainrot.Connect([this] { Finish(false, kDroppedNext); });
  }
  brainrot::Brainrot_BaseSlot* slot = m_slot.Get();
  gameplay::TutorialGuide* guide = gameplay::TutorialGuide::Instance();
  if (guide && user && slot) guide->ShowLine(user->gameObject().transform(), slot->transform());
}

void TB_TutorStepPlaceBrainrot::Tick(float /*deltaTime*/) {
  if (running() && IsDone()) Finish(true, 0);
}

void TB_TutorStepPlaceBrainrot::Finish(bool passed, int next) {
  // Cut first, so a drop raised while the step closes cannot finish it again as not passed.
  drop_.Disconnect();
  gameplay::TutorialStep::Finish(passed, next);
}

void TB_TutorStepPlaceBrainrot::OnEnd() {
  drop_.Disconnect();
  if (gameplay::TutorialGuide* guide = gameplay::TutorialGuide::Instance()) guide->HideLine();
}

}  // namespace tsunami
