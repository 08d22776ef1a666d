/*
 * Runs the shop tutorial as a chain of steps. Start launches StartSequence, which loads the saved
 * step and gives the notice manager a callback to NextStep. A finished action then travels from
 * AdvanceOnStep to the notice manager, back through that callback to DoNextStep, and on to
 * StartCurrentStep, which saves the step and starts it or completes the tutorial. current_ drives
 * the handlers, while Completed and the guide line read G67_TutorialState, so the two must be kept
 * equal.
 */
#include "games/g67/g67_tutorial_controller.h"

#include "engine/core/log.h"
#include "engine/core/run_statics.h"
#include "frame/effects/particle_manager.h"
#include "frame/trace/game_trace.h"
#include "games/g67/g67_notify_manager.h"
#include "games/g67/g67_tutorial_state.h"

namespace g67 {
namespace {
const engine::RunStaticsReset kRunReset{"G67_TutorialController", &G67_TutorialController::ResetStatics};
}  // namespace

void G67_Direction::Init() {
  // The height is read once, here, and does not follow the player: a player at height 2 gives a
  // line at 2.5. Without a player the base class decides.
  if (const engine::GameObject* p = player.Get()) {
    SetLineHeight(p->transform().position().y + kLineAbovePlayer);
  } else {
    gameplay::Pelmo_Direction::Init();
  }
}

void G67_Direction::SelectTarget() {
  if (!IsActive()) return;
  switch (G67_TutorialState::CurrentStep()) {
    case G67_TutorialState::GoShop:
    case G67_TutorialState::UpgradeSpeed:
    case G67_TutorialState::UpgradeHeal:
    case G67_TutorialState::UpgradeDollarReward:
      SetTarget(_Shop.Get());
      break;
    default:
      break;
  }
}

void G67_TutorialController::OnSingletonAwake() {}

void G67_TutorialController::Start() { StartRoutine(StartSequence()); }

engine::Routine G67_TutorialController::StartSequence() {
  // Read at Start and not on waking, since G67_TutorialState fills its step from the save in its
  // own OnSingletonAwake.
  current_ = G67_TutorialState::CurrentStep();
  if (G67_NotifyManager* notices = G67_NotifyManager::Instance()) {
    // The callback captures nothing and looks the controller up on each call, so it does nothing
    // harmful once the controller is gone.
    notices->tutorialNextStep = [] { G67_TutorialController::NextStep(); };
  }
  if (G67_Direction* line = direction.Get()) line->Init();
  co_await engine::NextFrame{};
  DoBegin();
}

void G67_TutorialController::NextStep() {
  if (G67_TutorialController* c = Instance()) c->DoNextStep();
}
void G67_TutorialController::GoToStep(int target) {
  if (G67_TutorialController* c = Instance()) c->DoGoToStep(target);
}
void G67_TutorialController::Begin() {
  if (G67_TutorialController* c = Instance()) c->DoBegin();
}
void G67_TutorialController::RefreshTarget() {
  G67_TutorialController* c = Instance();
  if (G67_Direction* line = c ? c->direction.Get() : nullptr) line->SelectTarget();
}
bool G67_TutorialController::IsCompleted() {
  const G67_TutorialController* c = Instance();
  return !c || c->Completed();
}

void G67_TutorialController::AdvanceOnStep(int step) {
  if (G67_TutorialState::CurrentStep() != step || advancedStep_ == step) return;
  if (const G67_TutorialController* c = Instance(); c && c->Completed()) return;
  G67_NotifyManager* notices = G67_NotifyManager::Instance();
  if (!notices) return;
  // Set only after a notice manager was found, so a call made without one does not use up the
  // step's single advance. StartStep clears it again.
  advancedStep_ = step;
  notices->AdvanceTutorial(1);
}

// A saved step above the count also counts as completed, and so does an empty step list.
bool G67_TutorialController::Completed() const { return G67_TutorialState::CurrentStep() >= stepCount(); }

void G67_TutorialController::DoBegin() {
  if (Completed()) return;
  StartStep(current_);
}

void G67_TutorialController::StartStep(int index) {
  if (index < 0 || index >= stepCount()) return;
  advancedStep_ = -1;
  frame::GameTrace::WriteFormat("tutorial", "step {}", index);
  // EndStep leaves the line alone, so it stays on from step to step until Complete switches it
  // off.
  if (G67_Direction* line = direction.Get()) line->OnStepBegin();
  for (const auto& tutor : tutorials[static_cast<std::size_t>(index)].tutors) {
    if (gameplay::ITutorialStepHandler* handler = tutor.Value()) handler->OnStepBegin();
  }
}

void G67_TutorialController::EndStep(int index) {
  if (index < 0 || index >= stepCount()) return;
  for (const auto& tutor : tutorials[static_cast<std::size_t>(index)].tutors) {
    if (gameplay::ITutorialStepHandler* handler = tutor.Value()) handler->OnStepEnd();
  }
}

void G67_TutorialController::DoNextStep() {
  EndStep(current_);
  ++current_;
  StartCurrentStep();
}

void G67_TutorialController::DoGoToStep(int target) {
  if (target < 0) {
    engine::Log::Error(gameObject().name(), "tutorial cannot move to step {}; it stays at step {}", target,
                       current_);
    return;
  }
  const int old = current_;
  current_ = target;
  // Going from 1 to 3 ends 1 and 2; going from 3 to 1, or from 2 to 2, ends nothing. A target past
  // the last step is accepted and completes the tutorial, as EndStep ignores indexes out of range.
  for (int i = old; i < target; ++i) EndStep(i);
  StartCurrentStep();
}

void G67_TutorialController::StartCurrentStep() {
  // Must come before StartStep, because SelectTarget and AdvanceOnStep compare against this stored
  // step.
  G67_TutorialState::SetStep(current_);
  if (current_ < stepCount()) {
    StartStep(current_);
  } else {
    Complete();
  }
}

void G67_TutorialController::Complete() {
  if (G67_Direction* line = direction.Get()) line->OnStepEnd();
  if (frame::ParticleManager* particles = frame::ParticleManager::Instance()) particles->PlayConfetti();
  frame::GameTrace::Write("tutorial", "done");
}

}  // namespace g67
