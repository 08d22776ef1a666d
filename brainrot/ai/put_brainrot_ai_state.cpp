/*
 * Makes one attempt at placing a brainrot, spread over frames. OnEnter picks the slot and stores
 * its position, OnUpdate walks there, and PutDown swaps the brainrots once on arrival. Done links
 * the three: OnEnter clears it, and once it is set OnUpdate moves no further until the state is
 * entered again.
 */
#include "brainrot/ai/put_brainrot_ai_state.h"

#include <algorithm>

#include "brainrot/entity/brainrot.h"
#include "brainrot/entity/brainrot_gear.h"
#include "brainrot/entity/brainrot_pool.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "template/gear/gear_controller.h"

namespace brainrot {

void PutBrainrotAIState::OnEnter() {
  tmpl::AIState::OnEnter();
  Done = false;
  m_targetSlot = nullptr;
  Brainrot_BaseManager* base = m_manager.Get();
  const int choices = base ? std::min(kSlotChoices, base->slotCount()) : 0;
  if (choices <= 0) {
    engine::Log::Warning(gameObject().name(), "no base slot to put a brainrot on; nothing is placed");
    Done = true;
    return;
  }
  const int index = draw ? draw(0, kSlotChoices) : engine::Random::Range(0, kSlotChoices);
  // The draw covers all eight choices even on a smaller base, and the clamp sends the surplus to
  // the last slot: with 5 slots, draws 4 to 7 give slot 4.
  m_targetSlot = base->Slot(std::clamp(index, 0, choices - 1));
  if (Brainrot_BaseSlot* slot = m_targetSlot.Get()) {
    m_targetPosition = slot->transform().position();
  } else {
    Done = true;
  }
}

void PutBrainrotAIState::OnUpdate(float deltaTime) {
  tmpl::AIState::OnUpdate(deltaTime);
  if (Done) return;
  // A running wait holds the bot still, including the frame in which it runs out.
  if (m_wait.active()) {
    m_wait.Tick(deltaTime);
    return;
  }
  if (MoveTo(m_targetPosition, kArriveHorizontal, kArriveVertical)) {
    PutDown();
  } else {
    UpdateJump();
  }
}

void PutBrainrotAIState::PutDown() {
  // Set before the early returns, so a failed attempt also ends the state.
  Done = true;
  Brainrot_BaseSlot* slot = m_targetSlot.Get();
  if (!slot) return;
  if (!slot->isEmpty) {
    BrainrotGear* old = slot->gear();
    Brainrot* b = old ? old->brainrot() : nullptr;
    // Looked up before Clear, since the view is reached through the slot's gear.
    BrainrotMeshView* view = b ? b->m_meshComponent.Get() : nullptr;
    slot->Clear();
    if (view) {
      if (Brainrot_Pool* pool = Brainrot_Pool::Instance()) pool->Return(*view);
    }
  }
  BrainrotCarrier* user = m_user.Get();
  if (!user) return;
  for (const engine::Ref<BrainrotGear>& held : user->m_currentHoldingBrainrots) {
    // Refs that no longer resolve are skipped; the first live one is placed.
    if (BrainrotGear* oldest = held.Get()) {
      EquipBrainrot(*oldest);
      slot->Interact(user->UserId);
      return;
    }
  }
}

void PutBrainrotAIState::EquipBrainrot(BrainrotGear& gear) {
  BrainrotCarrier* user = m_user.Get();
  tmpl::GearController* controller = user ? user->m_gearController.Get() : nullptr;
  if (!controller) return;
  controller->UnequipSlot(gear.EquipSlot);
  controller->Equip(gear);
}

}  // namespace brainrot
