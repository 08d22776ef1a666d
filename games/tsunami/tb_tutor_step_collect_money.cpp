/*
 * Guides the player through one collection by polling a slot's earned money. Tick first makes sure
 * it has a plate with a filled slot, then waits for earnings above 0 and sets Started, then waits
 * for them to return to 0 and passes. Started separates a slot that has not earned yet from one
 * just collected, as both read 0.
 */
#include "games/tsunami/tb_tutor_step_collect_money.h"

#include "brainrot/base/brainrot_base_slot.h"
#include "engine/core/game_object.h"
#include "gameplay/steps/tutorial_guide.h"

namespace tsunami {

void TB_TutorStepCollectMoney::OnBegin() {
  Started = false;
  FindPlate();
}

void TB_TutorStepCollectMoney::FindPlate() {
  m_plate.Reset();
  Started = false;
  const brainrot::Brainrot_BaseManager* base = m_manager.Get();
  if (!base) return;
  // Both bounds apply, so a slot count larger than the base's own list does not index past it.
  for (int i = 0; i < base->m_currentSlots && i < base->slotCount(); ++i) {
    const brainrot::Brainrot_BaseSlot* slot = base->Slot(i);
    if (!slot || slot->isEmpty) continue;
    m_plate = slot->gameObject().GetComponentInChildren<brainrot::BaseSlotInteraction>(true);
    return;
  }
}

brainrot::Brainrot_BaseSlot* TB_TutorStepCollectMoney::FilledSlot() const {
  const brainrot::BaseSlotInteraction* plate = m_plate.Get();
  brainrot::Brainrot_BaseSlot* slot = plate ? plate->m_slot.Get() : nullptr;
  return slot && !slot->isEmpty ? slot : nullptr;
}

void TB_TutorStepCollectMoney::Tick(float /*deltaTime*/) {
  if (!running()) return;
  gameplay::TutorialGuide* guide = gameplay::TutorialGuide::Instance();
  brainrot::Brainrot_BaseSlot* slot = FilledSlot();
  if (!slot) {
    // The line is up only once Started is set, and FindPlate clears that flag, so the line is
    // hidden first.
    if (Started && guide) guide->HideLine();
    FindPlate();
    slot = FilledSlot();
    if (!slot) return;
  }
  if (!Started) {
    if (slot->m_earned <= 0) return;
    Started = true;
    const brainrot::BrainrotCarrier* player = m_player.Get();
    if (guide && player) guide->ShowLine(player->gameObject().transform(), m_plate->transform());
    return;
  }
  if (slot->m_earned == 0) {
    if (guide) guide->HideLine();
    Finish(true, 0);
  }
}

void TB_TutorStepCollectMoney::OnEnd() {
  if (gameplay::TutorialGuide* guide = gameplay::TutorialGuide::Instance()) guide->HideLine();
}

}  // namespace tsunami
