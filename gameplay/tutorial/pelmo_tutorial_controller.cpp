/*
 * Runs an ordered list of tutorial steps and reports them to analytics. NextStep, SkipTo and
 * GoToStep share currentStep_: each ends steps, changes the index and calls StartCurrentStep,
 * which starts that step or completes the tutorial when the index is past the end.
 * StartCurrentStep is virtual, so an override sees these moves, whereas Begin calls StartStep
 * directly and bypasses it.
 */
#include "gameplay/tutorial/pelmo_tutorial_controller.h"

#include <string>

#include "engine/core/log.h"
#include "frame/analytics/analytics_logger.h"
#include "frame/constants/game_constants.h"
#include "frame/minigames/minigame_registry.h"

namespace gameplay {

void Pelmo_TutorialController::Init() {
  if (Pelmo_Direction* line = direction.Get()) line->Init();
}

engine::GameObject* Pelmo_TutorialController::GetTarget() const {
  const Pelmo_Direction* line = direction.Get();
  return line ? line->target() : nullptr;
}

void Pelmo_TutorialController::Begin() {
  if (IsCompleted()) {
    OnTutorialFinished();
    return;
  }
  OnBeforeBegin();
  StartStep(currentStep_, currentStep_ == 0);
}

void Pelmo_TutorialController::StartStep(int index, bool log) {
  if (!IsStep(index)) return;
  if (log) LogStep(index);
  for (const InterfaceRef<ITutorialStepHandler>& tutor :
       tutorials[static_cast<std::size_t>(index)].tutors) {
    if (ITutorialStepHandler* handler = tutor.Value()) handler->OnStepBegin();
  }
  // Begun after the handlers, so SelectTarget runs when they have already been switched on.
  if (Pelmo_Direction* line = direction.Get()) line->OnStepBegin();
}

// Leaves the guide line on: the next StartStep gives it a new target, and Complete is what ends
// it.
void Pelmo_TutorialController::EndStep(int index) {
  if (!IsStep(index)) return;
  for (const InterfaceRef<ITutorialStepHandler>& tutor :
       tutorials[static_cast<std::size_t>(index)].tutors) {
    if (ITutorialStepHandler* handler = tutor.Value()) handler->OnStepEnd();
  }
}

void Pelmo_TutorialController::StartCurrentStep() {
  if (currentStep_ < stepCount()) {
    StartStep(currentStep_, true);
  } else {
    Complete();
  }
}

void Pelmo_TutorialController::NextStep() {
  // Must run before the index moves, or the wrong step would be ended. With three steps, leaving
  // step 2 makes the index 3 and StartCurrentStep completes the tutorial.
  EndStep(currentStep_);
  ++currentStep_;
  StartCurrentStep();
}

void Pelmo_TutorialController::SkipTo(int target) {
  if (RefusedTarget(target)) return;
  // From step 1, a skip to 4 ends 1, 2 and 3 although 2 and 3 never began, so a handler's
  // OnStepEnd must cope without a matching OnStepBegin.
  for (int i = currentStep_; i < target; ++i) EndStep(i);
  currentStep_ = target;
  StartCurrentStep();
}

void Pelmo_TutorialController::GoToStep(int index) {
  if (RefusedTarget(index)) return;
  // The index may also lie behind the current step; steps in between are neither ended nor begun.
  EndStep(currentStep_);
  currentStep_ = index;
  StartCurrentStep();
}

void Pelmo_TutorialController::LogStep(int index) {
  frame::AnalyticsLogger::LogEvent(
      frame::GameConstants::GetStartTutorialEvent(frame::MiniGameRegistry::CurrentLogName()),
      {{std::string(kStepParam), std::to_string(index)}});
}

void Pelmo_TutorialController::Complete() {
  // The line is hidden before OnTutorialFinished, so whatever phase that starts does not begin
  // with it on screen.
  if (Pelmo_Direction* line = direction.Get()) line->OnStepEnd();
  OnTutorialFinished();
  frame::AnalyticsLogger::LogEvent(
      frame::GameConstants::GetCompleteTutorialEvent(frame::MiniGameRegistry::CurrentLogName()));
}

bool Pelmo_TutorialController::RefusedTarget(int index) const {
  if (index >= 0) return false;
  engine::Log::Error(name(), "tutorial cannot move to step {}; it stays at step {}", index,
                     currentStep_);
  return true;
}

void Pelmo_TutorialController::RestoreStep(int saved) {
  if (saved < 0) {
    engine::Log::Warning(name(), "saved tutorial step {} is negative; starting at step 0", saved);
    saved = 0;
  }
  // Only the lower bound is corrected: 5 saved with five steps stays 5, which StartCurrentStep
  // treats as past the end.
  currentStep_ = saved;
}

}  // namespace gameplay
