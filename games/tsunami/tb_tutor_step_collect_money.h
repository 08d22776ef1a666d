#pragma once
// Tutorial step: collect the money a placed brainrot earns. The step
// follows the plate under the base's first filled slot: once that slot has
// earned money the step is started and the guide line runs from the player
// to the plate; when the slot's earned money is back to 0 (collected) the
// line is hidden and the step passes.
//
// Until a filled slot exists (the brainrot was sold or taken back before
// the step began, or since) the step has no plate and looks for one every
// tick; a plate whose slot empties is given up the same way.

#include "brainrot/base/base_slot_interaction.h"
#include "brainrot/base/brainrot_base_manager.h"
#include "brainrot/carry/brainrot_carrier.h"
#include "engine/core/object.h"
#include "gameplay/steps/tutorial_step.h"

namespace tsunami {

class TB_TutorStepCollectMoney : public gameplay::TutorialStep {
 public:
  // Scene data.
  engine::Ref<brainrot::BrainrotCarrier> m_player;
  engine::Ref<brainrot::Brainrot_BaseManager> m_manager;  // the player's base
  // The plate of the base's first filled slot; none until one exists.
  engine::Ref<brainrot::BaseSlotInteraction> m_plate;
  bool Started = false;

  bool IsDone() override { return false; }
  void OnBegin() override;
  void Tick(float deltaTime) override;
  void OnEnd() override;

  // The plate (inactive ones too) under the base's first filled slot, or none.
  void FindPlate();

 private:
  // The plate's slot while it holds a brainrot.
  brainrot::Brainrot_BaseSlot* FilledSlot() const;
};

}  // namespace tsunami
