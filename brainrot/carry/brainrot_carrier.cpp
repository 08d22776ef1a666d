/*
 * Moves brainrot gears between three places: the stack on the back, the hot-bar list and the hand.
 * Stack fills the first, ReceiveAllStacked empties it into the second through AddToHotBar, and
 * EquipInHand wears one from there; DropStack lays the stack down instead. Equip reports from the
 * gear controller reach OnGearEquipChanged, which sets m_currentEquippedBrainrot. Stack turns the
 * controller's CanEquip off once the stack gear is worn, and ReceiveAllStacked and DropStack turn
 * it on again.
 */
#include "brainrot/carry/brainrot_carrier.h"

#include <algorithm>

#include "brainrot/carry/brainrot_stack_gear.h"
#include "brainrot/carry/held_save_host.h"
#include "brainrot/entity/brainrot.h"
#include "brainrot/entity/brainrot_gear.h"
#include "brainrot/entity/brainrot_mesh_view.h"
#include "brainrot/entity/brainrot_pool.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "frame/trace/game_trace.h"

namespace brainrot {
namespace {

constexpr std::string_view kLog = "BrainrotCarrier";
// Where a hot-bar brainrot is held, in the character's space.
const engine::Vec3 kHandOffset{0.6f, 1.0f, 0.7f};

}  // namespace

void BrainrotCarrier::Awake() {
  tmpl::GearController* controller = m_gearController.Get();
  if (!controller) {
    engine::Log::Warning(kLog, "{}: no gear controller; it cannot carry brainrots", gameObject().name());
  } else {
    if (BrainrotStackGear* stack = stackGear()) {
      stack->m_owningUser = engine::Ref<BrainrotCarrier>(this);
      controller->AttachGear(*stack);
    }
    equipConnection_ = controller->OnGearEquipState.Connect(
        [this](tmpl::Gear* gear, bool equipped) { OnGearEquipChanged(gear, equipped); });
  }
  if (!m_deathEvent) {
    m_deathEvent = engine::Ref<tmpl::ParkourDeathState>(
        gameObject().GetComponentInChildren<tmpl::ParkourDeathState>(true));
  }
  if (tmpl::ParkourDeathState* death = m_deathEvent.Get()) {
    // Dying blocks takes and reviving allows them again; what is already stacked is not touched
    // here.
    deathConnection_ = death->OnDeadChanged.Connect([this](bool dead) { SetTakeBlocked(dead); });
  }
}

// Any unequip, and any equip of a gear that is not a brainrot, clears the held state, so a swap
// between two brainrots has to report the unequip before the equip, the order EquipInHand uses.
void BrainrotCarrier::OnGearEquipChanged(tmpl::Gear* gear, bool equipped) {
  auto* brainrotGear = equipped ? dynamic_cast<BrainrotGear*>(gear) : nullptr;
  HoldingBrainrot = brainrotGear != nullptr;
  m_currentEquippedBrainrot = engine::Ref<BrainrotGear>(brainrotGear);
}

bool BrainrotCarrier::IsCarryingStack() const {
  const BrainrotStackGear* stack = stackGear();
  return stack && stack->IsEquipped();
}

int BrainrotCarrier::StackCount() const {
  const BrainrotStackGear* stack = stackGear();
  return stack ? stack->Count() : 0;
}

// With no stack gear the stack counts as full, so a caller that checks this first does not try to
// take.
bool BrainrotCarrier::IsStackFull() const {
  const BrainrotStackGear* stack = stackGear();
  return !stack || stack->Full();
}

void BrainrotCarrier::Announce(BrainrotGear& gear, bool added) {
  tmpl::GearController* controller = m_gearController.Get();
  if (!controller) return;
  const Brainrot* b = gear.brainrot();
  controller->OnGearAddedState.Raise(&gear, added, b ? b->Icon : std::string());
}

void BrainrotCarrier::EquipInHand(BrainrotGear& gear) {
  tmpl::GearController* controller = m_gearController.Get();
  if (!controller) return;
  controller->UnequipSlot(gear.EquipSlot);
  controller->Equip(gear);
}

// Saves the last entry alone, so it has to run right after AddToHotBar has appended one; with
// three held it saves index 2.
void BrainrotCarrier::SaveLastHeld() const {
  if (!IsPlayer() || m_currentHoldingBrainrots.empty()) return;
  if (IHeldSaveHost* host = HeldSaveHost::Current()) {
    host->SaveHeldAt(static_cast<int>(m_currentHoldingBrainrots.size()) - 1);
  }
}

void BrainrotCarrier::RemoveEquippedBrainrot() {
  BrainrotGear* gear = m_currentEquippedBrainrot.Get();
  if (!gear) return;
  std::erase_if(m_currentHoldingBrainrots,
                [gear](const engine::Ref<BrainrotGear>& g) { return g.Get() == gear; });
  // The steps below use the local pointer, since this reference is gone before the gear is
  // unequipped.
  m_currentEquippedBrainrot.Reset();
  if (tmpl::GearController* controller = m_gearController.Get()) controller->UnequipSlot(gear->EquipSlot);
  gear->m_equipGraphic.Reset();
  Announce(*gear, false);
  if (IsPlayer()) {
    if (IHeldSaveHost* host = HeldSaveHost::Current()) host->SaveAllHeld();
  }
}

void BrainrotCarrier::ReequipCarrier(bool flag) {
  tmpl::GearController* controller = m_gearController.Get();
  BrainrotStackGear* stack = stackGear();
  if (!flag || !controller || !stack || !stack->IsEquipped()) return;
  // Equips are frozen while carrying; this is the carrier's own re-wear.
  controller->CanEquip = true;
  controller->UnequipAll();
  controller->Equip(*stack);
  controller->CanEquip = false;
}

// Ending the connection along with the entry keeps a later return to the pool from reaching a
// stack that no longer holds the gear.
void BrainrotCarrier::Unstack(BrainrotGear& gear) {
  returnConnections_.erase(&gear);
  if (BrainrotStackGear* stack = stackGear()) stack->Remove(gear);
}

void BrainrotCarrier::RemoveStacked(Brainrot& brainrot) {
  BrainrotStackGear* stack = stackGear();
  if (!stack) return;
  const auto it = std::find_if(stack->m_brainrots.begin(), stack->m_brainrots.end(),
                               [&brainrot](const engine::Ref<BrainrotGear>& g) {
                                 return g && g->brainrot() == &brainrot;
                               });
  if (it != stack->m_brainrots.end()) Unstack(**it);
  // Without this an emptied stack would stay worn and equips would stay frozen.
  if (stack->Empty()) DropStackIfCarrying();
}

void BrainrotCarrier::ReceiveAllStacked() {
  BrainrotStackGear* stack = stackGear();
  if (!stack || stack->Empty()) return;
  if (tmpl::GearController* controller = m_gearController.Get()) {
    // Equips were frozen when the stack was first worn; they must be open again before EquipInHand
    // at the end.
    controller->CanEquip = true;
    controller->UnequipSlot(stack->EquipSlot);
  }
  int received = 0;
  while (!stack->Empty()) {
    BrainrotGear* gear = stack->m_brainrots.front().Get();
    // A gear destroyed while stacked leaves a null reference; it is erased here, as otherwise the
    // loop would never get past it.
    if (!gear) {
      stack->m_brainrots.erase(stack->m_brainrots.begin());
      continue;
    }
    // The loop moves on only because this removes the front entry, so an override of Unstack has
    // to remove it too.
    Unstack(*gear);
    AddToHotBar(*gear);
    SaveLastHeld();
    ++received;
  }
  frame::GameTrace::WriteFormat("stack_received", "user={} count={}", UserId, received);
  if (m_currentHoldingBrainrots.empty()) return;
  BrainrotGear* last = m_currentHoldingBrainrots.back().Get();
  if (!last) return;
  OnReceived(*last);
  EquipInHand(*last);
}

void BrainrotCarrier::AddToHotBar(BrainrotGear& gear) {
  tmpl::GearController* controller = m_gearController.Get();
  // Makes room before adding: with a limit of 5 and 5 held, the newest goes and the new gear
  // becomes the fifth. If the limit was lowered to 3, the 5 held shrink to 2 before the add. A
  // limit below 1 counts as 1.
  while (!m_currentHoldingBrainrots.empty() &&
         static_cast<int>(m_currentHoldingBrainrots.size()) >= std::max(1, MaxBrainrotOnToolbar)) {
    BrainrotGear* newest = m_currentHoldingBrainrots.back().Get();
    m_currentHoldingBrainrots.pop_back();
    if (!newest) continue;
    // Unequips only if this very gear is worn; another gear in the same slot stays on.
    if (controller && controller->GetGear(newest->EquipSlot) == newest) {
      controller->UnequipSlot(newest->EquipSlot);
    }
    Announce(*newest, false);
    newest->m_equipGraphic.Reset();
    newest->transform().SetParent(nullptr, true);
    Brainrot* b = newest->brainrot();
    BrainrotMeshView* view = b ? b->m_meshComponent.Get() : nullptr;
    if (Brainrot_Pool* pool = Brainrot_Pool::Instance(); pool && view) pool->Return(*view);
  }
  m_currentHoldingBrainrots.emplace_back(&gear);
  // Held in the hand: shown while worn, hidden on the hot-bar.
  gear.m_equipGraphic = engine::Ref<engine::GameObject>(&gear.gameObject());
  engine::Transform& t = gear.transform();
  t.SetParent(&transform(), false);
  t.SetLocalPosition(kHandOffset);
  t.SetLocalRotation(engine::QuatIdentity);
  gear.gameObject().SetActive(false);
  Announce(gear, true);
}

void BrainrotCarrier::Stack(BrainrotGear& gear) {
  BrainrotStackGear* stack = stackGear();
  tmpl::GearController* controller = m_gearController.Get();
  if (!stack) return;
  // Only a stack not yet worn is put on. CanEquip goes off after Equip, since the freeze would
  // otherwise refuse the stack itself.
  if (!stack->IsEquipped() && controller) {
    controller->UnequipSlot(gear.EquipSlot);
    controller->Equip(*stack);
    controller->CanEquip = false;
  }
  if (!stack->Add(gear)) return;
  Brainrot* b = gear.brainrot();
  if (!b) return;
  if (StopCount) {
    b->RequestPause.Raise(*b, true);
  } else {
    returnConnections_[&gear] = b->OnReturned.Connect([this](Brainrot& returned) { RemoveStacked(returned); });
  }
}

BrainrotGear* BrainrotCarrier::GetEquipped() { return m_currentEquippedBrainrot.Get(); }

void BrainrotCarrier::DropStack() {
  BrainrotStackGear* stack = stackGear();
  if (!stack) return;
  // Read first, because DropAll empties the list and the trace needs the number.
  const int count = stack->Count();
  // Ended before the drop, so a brainrot on the ground that later returns to the pool no longer
  // calls this carrier.
  returnConnections_.clear();
  stack->DropAll();
  if (tmpl::GearController* controller = m_gearController.Get()) {
    controller->CanEquip = true;
    controller->UnequipSlot(stack->EquipSlot);
  }
  frame::GameTrace::WriteFormat("stack_dropped", "user={} count={}", UserId, count);
}

void BrainrotCarrier::DropStackIfCarrying() {
  if (IsCarryingStack()) DropStack();
}

// A base slot hands its brainrot over through this; the gear is hidden on the hot-bar until
// EquipInHand wears it.
void BrainrotCarrier::TakeIntoHotBar(BrainrotGear& gear) {
  AddToHotBar(gear);
  SaveLastHeld();
  EquipInHand(gear);
}

}  // namespace brainrot
