#pragma once
// One body slot of a character. The gear controller collects the slots below
// its object when it is created (one per slot type).

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "template/gear/cubra_slot_type.h"

namespace tmpl {

class Gear;

class GearSlot : public engine::Component {
 public:
  CubraSlotType SlotType = CubraSlotType::HAND_RIGHT;
  bool IsFilled = false;
  engine::Ref<Gear> CurrentGear;
  // The worn gear is ticked every frame.
  bool CanUpdate = true;
  // The worn gear becomes the active gear that the action button uses.
  bool CanUse = true;
};

}  // namespace tmpl
