/*
 * Maps slot types to body slots and moves gears through them, keeping three things in step: the
 * slot's content, the list of slots that tick and the active gear. Equip and UnequipSlot are the
 * two places that change them, and both report through OnGearEquipState.
 */
#include "template/gear/gear_controller.h"

#include <algorithm>

#include "engine/core/time.h"

namespace tmpl {

void GearController::Awake() {
  slots_.clear();
  allSlots_.clear();
  for (GearSlot* slot : gameObject().GetComponentsInChildren<GearSlot>(true)) {
    allSlots_.emplace_back(slot);
    slots_.emplace(slot->SlotType, slot);  // the first slot of a type wins
  }
  // Gear::Attach finds body parts in this map, so a gear attached before it is built keeps its
  // graphic under its old parent.
  m_equipGraphics.BuildBodyParts();
}

void GearController::Update() {
  const float dt = engine::Time::deltaTime();
  // A tick may take a gear off; walk a copy.
  const std::vector<engine::Ref<GearSlot>> slots = updatingSlots_;
  for (const auto& ref : slots) {
    GearSlot* slot = ref.Get();
    if (!slot) continue;
    // CurrentGear is read at its turn, so a gear taken off by an earlier tick in this frame is
    // skipped although its slot is still in the copy.
    if (Gear* gear = slot->CurrentGear.Get()) gear->Tick(dt);
  }
}

GearSlot* GearController::GetSlot(CubraSlotType type) const {
  const auto it = slots_.find(type);
  return it == slots_.end() ? nullptr : it->second.Get();
}

bool GearController::IsUpdating(const GearSlot* slot) const {
  return std::any_of(updatingSlots_.begin(), updatingSlots_.end(),
                     [slot](const engine::Ref<GearSlot>& s) { return s.Get() == slot; });
}

void GearController::Equip(Gear& gear) {
  if (!CanEquip) return;
  GearSlot* slot = GetSlot(gear.EquipSlot);
  if (!slot || slot->IsFilled || IsUpdating(slot)) return;
  // The slot is filled before the gear is told, so code reacting to OnEquip already finds the gear
  // through GetGear.
  slot->CurrentGear = &gear;
  slot->IsFilled = true;
  gear.OnEquip();
  gear.ShowGraphics(m_equipGraphics);
  OnGearEquipped(gear);
  if (slot->CanUpdate) updatingSlots_.emplace_back(slot);
  if (slot->CanUse) {
    activeGear_ = &gear;
    hasActiveGear_ = true;
  }
  OnGearEquipState.Raise(&gear, true);
}

void GearController::UnequipSlot(CubraSlotType type) {
  if (!CanEquip) return;
  GearSlot* slot = GetSlot(type);
  if (!slot || !slot->IsFilled) return;
  // A slot left in this list would make Equip refuse the next gear, even with IsFilled false.
  std::erase_if(updatingSlots_, [slot](const engine::Ref<GearSlot>& s) { return s.Get() == slot; });
  slot->IsFilled = false;
  if (Gear* gear = slot->CurrentGear.Get()) {
    gear->HideGraphics(m_equipGraphics);
    gear->OnUnequip();
  }
  slot->CurrentGear = nullptr;
  // Read before the clearing below, or listeners would always get nullptr.
  Gear* wasActive = activeGear();
  activeGear_ = nullptr;
  hasActiveGear_ = false;
  OnGearEquipState.Raise(wasActive, false);
}

void GearController::UnequipAll() {
  for (const auto& slot : allSlots_) {
    // UnequipSlot finds slots by type, so a second slot of one type leads to the first, already
    // empty, and nothing more happens.
    if (slot) UnequipSlot(slot->SlotType);
  }
}

Gear* GearController::GetGear(CubraSlotType type) const {
  GearSlot* slot = GetSlot(type);
  return slot ? slot->CurrentGear.Get() : nullptr;
}

void GearController::AttachGear(Gear& gear) {
  gear.Attach(m_equipGraphics);
}

void GearController::GearAction() {
  if (Gear* gear = activeGear()) gear->Use();
}

void GearController::AllActiveGearAction() {
  const std::vector<engine::Ref<GearSlot>> slots = updatingSlots_;
  for (const auto& ref : slots) {
    GearSlot* slot = ref.Get();
    if (!slot) continue;
    if (Gear* gear = slot->CurrentGear.Get()) gear->Use();
  }
}

}  // namespace tmpl
