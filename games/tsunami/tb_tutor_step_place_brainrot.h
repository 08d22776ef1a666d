#pragma once
// Tutorial step: place the fetched brainrot on the base. The guide line runs
// from the player to the slot pointed at; the step passes (successor 0)
// once the base has a filled slot, and a drop of the carried stack ends it
// as not passed through its successor 1 (back to fetching).

#include "brainrot/base/brainrot_base_manager.h"
#include "brainrot/base/brainrot_base_slot.h"
#include "brainrot/carry/brainrot_carrier.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "gameplay/steps/tutorial_step.h"

namespace tsunami {

class TB_TutorStepPlaceBrainrot : public gameplay::TutorialStep {
 public:
  static constexpr int kDroppedNext = 1;

  // Scene data.
  engine::Ref<brainrot::Brainrot_BaseManager> m_base;  // the player's
  engine::Ref<brainrot::Brainrot_BaseSlot> m_slot;     // the slot pointed at
  engine::Ref<brainrot::BrainrotCarrier> m_user;       // the player's

  bool IsDone() override;
  void OnBegin() override;
  void Tick(float deltaTime) override;
  void OnEnd() override;
  void Finish(bool passed, int next) override;

 private:
  engine::ScopedConnection drop_;
};

}  // namespace tsunami
