/*
 * Points a guide line at one target brainrot and picks another when that one is paused or
 * returned, while a separate connection to the stack gear's equip state passes the step.
 * FindTarget makes the choice and rewires the two target connections; Tick calls it while there is
 * no target. Finish and OnEnd both drop the connections.
 */
#include "games/tsunami/tb_tutor_step_fetch_brainrot.h"

#include <vector>

#include "engine/core/game_object.h"
#include "gameplay/steps/tutorial_guide.h"

namespace tsunami {

bool TB_TutorStepFetchBrainrot::IsDone() {
  const brainrot::BrainrotCarrier* user = m_user.Get();
  return user && !user->m_currentHoldingBrainrots.empty();
}

void TB_TutorStepFetchBrainrot::OnBegin() {
  if (brainrot::BrainrotStackGear* stack = m_carrier.Get()) {
    equip_ = stack->OnEquipState.Connect([this](bool equipped) {
      if (equipped) Finish(true, 0);
    });
  }
  // Cleared first because FindTarget skips the current target, so one left from an earlier run
  // would be passed over.
  m_currentBrainrot.Reset();
  FindTarget();
  MaxAmount = kShownAmount;
  CurrentAmount = 0;
}

void TB_TutorStepFetchBrainrot::Tick(float /*deltaTime*/) {
  if (running() && !m_currentBrainrot) FindTarget();
}

void TB_TutorStepFetchBrainrot::FindTarget() {
  const brainrot::Brainrot* old = m_currentBrainrot.Get();
  brainrot::Brainrot* found = nullptr;
  const TB_RoundController* round = m_dataController.Get();
  if (round && round->m_activeBrainrots) {
    for (const engine::Ref<brainrot::Brainrot>& ref : *round->m_activeBrainrots) {
      brainrot::Brainrot* b = ref.Get();
      // The old target is excluded because it may still be in the list when its loss is reported.
      if (b && b != old && b->Data && b->Data->RarityOrder == kCommonOrder) {
        found = b;
        break;
      }
    }
  }
  // Dropped even when nothing new was found, so later events of the old brainrot cannot move the
  // line again.
  pause_.Disconnect();
  returned_.Disconnect();
  m_currentBrainrot = found;
  gameplay::TutorialGuide* guide = gameplay::TutorialGuide::Instance();
  if (!found) {
    if (guide) guide->HideLine();
    return;
  }
  // Only a pause counts as a loss; an unpause leaves the target as it is.
  pause_ = found->RequestPause.Connect([this](brainrot::Brainrot& /*b*/, bool paused) {
    if (paused) OnTargetLost();
  });
  returned_ = found->OnReturned.Connect([this](brainrot::Brainrot& /*b*/) { OnTargetLost(); });
  const brainrot::BrainrotCarrier* user = m_user.Get();
  if (guide && user) guide->ShowLine(user->gameObject().transform(), found->transform());
}

void TB_TutorStepFetchBrainrot::OnTargetLost() {
  if (running()) FindTarget();
}

void TB_TutorStepFetchBrainrot::Unwatch() {
  pause_.Disconnect();
  returned_.Disconnect();
  equip_.Disconnect();
}

void TB_TutorStepFetchBrainrot::Finish(bool passed, int next) {
  Unwatch();
  gameplay::TutorialStep::Finish(passed, next);
}

void TB_TutorStepFetchBrainrot::OnEnd() {
  Unwatch();
  m_currentBrainrot.Reset();
  if (gameplay::TutorialGuide* guide = gameplay::TutorialGuide::Instance()) {
    guide->HidePointer();
    guide->HideLine();
  }
}

}  // namespace tsunami
