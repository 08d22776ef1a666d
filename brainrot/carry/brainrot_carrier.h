#pragma once
// A character that holds brainrots (registered in BrainrotUsers; the player
// is user 0). A brainrot taken in the world goes onto the stack gear on its
// back: the hand is emptied, the stack gear worn and other equips refused
// while it carries. In a receive zone the stack turns into hot-bar
// brainrots (at most MaxBrainrotOnToolbar; a full hot-bar discards its
// newest to the pool first) and the last one received goes into the hand.
// A drop (button, death, ragdoll) lays the stack on the ground.
//
// With StopCount (the default) stacked brainrots are paused; without it
// they keep expiring, and one that returns to the pool leaves the stack (an
// emptied stack is dropped). The player saves its hot-bar whenever it
// changes (HeldSaveHost); bots save nothing.
//
// Games derive their carrier; the virtual operations below, in this order,
// are the ones they override.
//
// Trace: "game stack_received user=<id> count=<n>", "game stack_dropped
// user=<id> count=<n>".

#include <map>
#include <vector>

#include "brainrot/entity/brainrot_user.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "template/gear/gear_controller.h"
#include "template/parkour/parkour_death_state.h"

namespace brainrot {

class Brainrot;
class BrainrotGear;
class BrainrotStackGear;
class Brainrot_BaseManager;

class BrainrotCarrier : public engine::Component, public IBrainrotUser {
 public:
  engine::Ref<tmpl::GearController> m_gearController;
  engine::Ref<BrainrotStackGear> m_stackedCarrierGear;
  engine::Ref<Brainrot_BaseManager> m_owningBase;
  std::vector<engine::Ref<BrainrotGear>> m_currentHoldingBrainrots;  // oldest first
  engine::Ref<BrainrotGear> m_currentEquippedBrainrot;
  bool HoldingBrainrot = false;
  int UserId = 0;
  bool StopCount = true;
  bool CanTakeBrainrot = true;
  int MaxBrainrotOnToolbar = 5;
  engine::Ref<tmpl::ParkourDeathState> m_deathEvent;

  // The set-up step: the stack gear attached to the gear controller (which
  // must be created first), the controller's equip state followed and the
  // death state (the first ParkourDeathState among its children, unless
  // set) blocking takes. It runs when created, so that a restore in the
  // scene's set-up finds the carrier ready.
  void Awake() override;
  void RemoveEquippedBrainrot() override;
  virtual void ReequipCarrier(bool flag);
  virtual void Unstack(BrainrotGear& gear);
  virtual void ReceiveAllStacked();
  virtual void AddToHotBar(BrainrotGear& gear);
  void Stack(BrainrotGear& gear) override;
  BrainrotGear* GetEquipped() override;
  virtual void OnReceived(BrainrotGear& /*gear*/) {}
  virtual void DropStack();
  void TakeIntoHotBar(BrainrotGear& gear) override;

  void OnGearEquipChanged(tmpl::Gear* gear, bool equipped);
  void SetTakeBlocked(bool dead) { CanTakeBrainrot = !dead; }
  // Unstacks the brainrot's gear; an emptied stack is dropped.
  void RemoveStacked(Brainrot& brainrot);
  void DropStackIfCarrying();

  bool IsCarryingStack() const;
  int StackCount() const;
  BrainrotStackGear* stackGear() const { return m_stackedCarrierGear.Get(); }
  bool IsPlayer() const { return UserId == 0; }

  int UserIdOf() const override { return UserId; }
  bool CanTake() const override { return CanTakeBrainrot; }
  bool IsStackFull() const override;

 protected:
  // Empties the gear's body slot and wears it (the hand).
  void EquipInHand(BrainrotGear& gear);
  void Announce(BrainrotGear& gear, bool added);

 private:
  void SaveLastHeld() const;

  engine::ScopedConnection equipConnection_;
  engine::ScopedConnection deathConnection_;
  std::map<const BrainrotGear*, engine::ScopedConnection> returnConnections_;
};

}  // namespace brainrot
