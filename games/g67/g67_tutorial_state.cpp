/*
 * Keeps the tutorial's step and progress in static members, so they can be read without an
 * instance. Waking loads them from the save store, and each setter writes both places.
 */
#include "games/g67/g67_tutorial_state.h"

#include "engine/core/run_statics.h"
#include "frame/save/save_store.h"

namespace g67 {
namespace {
const engine::RunStaticsReset kRunReset{"G67_TutorialState", &G67_TutorialState::ResetStatics};
}  // namespace

void G67_TutorialState::SetStep(int step) {
  currentStep_ = step;
  frame::SaveStore::SetTutorialStep(step);
}

void G67_TutorialState::SetProgress(int progress) {
  progress_ = progress;
  frame::SaveStore::SetG67TutorialProgress(progress);
}

// Clears the memory copies only; the saved numbers stay.
void G67_TutorialState::ResetStatics() {
  currentStep_ = 0;
  progress_ = 0;
}

void G67_TutorialState::OnSingletonAwake() {
  currentStep_ = frame::SaveStore::GetTutorialStep();
  progress_ = frame::SaveStore::GetG67TutorialProgress();
}

}  // namespace g67
