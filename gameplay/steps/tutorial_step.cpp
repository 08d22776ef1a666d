/*
 * Gives a step its life cycle: Begin completes it at once or starts its work, and Complete closes
 * it before announcing the successor.
 */
#include "gameplay/steps/tutorial_step.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "gameplay/steps/tutorial_progress.h"

namespace gameplay {

void TutorialStep::Begin() {
  // Set before the tests, because Complete ignores a step that is not running.
  running_ = true;
  // Steps ahead of the first checkpoint carry -1, which is below progress 0, so they pass at once.
  if (m_tutorialId < TutorialProgress::Progress() || IsDone()) {
    Complete(true, 0);
    return;
  }
  if (IsCheckpoint) TutorialProgress::Set(m_tutorialId);
  OnBegin();
  if (HasText && !HasPassed) OnTextUpdate.Raise();
}

void TutorialStep::Complete(bool passed, int next) {
  if (!running_) {
    engine::Log::Warning(gameObject().name(), "tutorial step finished again; ignored");
    return;
  }
  // Cleared first, so a Finish called from OnEnd is ignored.
  running_ = false;
  HasPassed = passed;
  if (passed) OnTextUpdate.Clear();
  SetEnabled(false);
  OnEnd();
  OnTutorialDone.Raise(next);
}

}  // namespace gameplay
