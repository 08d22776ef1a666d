#pragma once
// Owns a character's body slots and the gears worn on them. Slots are the
// GearSlot components below the controller's object when it is created (one
// per slot type; a second one of a type is ignored). The active gear, used by
// the action button, is the gear last worn on a CanUse slot.
//
//   controller.AttachGear(gear);   // graphic parented to its body part
//   controller.Equip(gear);        // refused while its slot is filled
//   controller.GearAction();       // Use of the active gear
//
// UnequipSlot clears the active gear whichever slot was emptied and reports
// the gear that was active as taken off.

#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "template/gear/cubra_slot_type.h"
#include "template/gear/equip_graphics.h"
#include "template/gear/gear.h"
#include "template/gear/gear_slot.h"

namespace tmpl {

class GearController : public engine::Component {
 public:
  EquipGraphics m_equipGraphics;
  // False freezes all equipping and unequipping.
  bool CanEquip = true;

  // (gear, added, icon): a gear to add to or drop from the hot-bars.
  engine::Event<Gear*, bool, std::string> OnGearAddedState;
  // (gear, worn); the gear is nullptr when a slot is emptied with no active gear.
  engine::Event<Gear*, bool> OnGearEquipState;

  void Awake() override;
  void Update() override;

  void Equip(Gear& gear);
  void UnequipSlot(CubraSlotType slot);
  void UnequipAll();
  Gear* GetGear(CubraSlotType slot) const;
  GearSlot* GetSlot(CubraSlotType slot) const;
  // The gear's Attach with this controller's graphics set.
  void AttachGear(Gear& gear);
  // Use of the active gear, if any.
  void GearAction();
  // Use of the gear of every updating slot.
  void AllActiveGearAction();

  Gear* activeGear() const { return hasActiveGear_ ? activeGear_.Get() : nullptr; }
  bool hasActiveGear() const { return hasActiveGear_ && activeGear_; }
  EquipGraphics& graphics() { return m_equipGraphics; }

 protected:
  // Runs after a gear is worn and shown.
  virtual void OnGearEquipped(Gear& /*gear*/) {}

 private:
  bool IsUpdating(const GearSlot* slot) const;

  std::map<CubraSlotType, engine::Ref<GearSlot>> slots_;
  std::vector<engine::Ref<GearSlot>> allSlots_;
  std::vector<engine::Ref<GearSlot>> updatingSlots_;
  engine::Ref<Gear> activeGear_;
  bool hasActiveGear_ = false;
};

}  // namespace tmpl
