/*
 * Keeps the tutorial progress in a static that follows the save of the current mini-game: loaded
 * on awake, written through on each Set.
 */
#include "gameplay/steps/tutorial_progress.h"

#include "engine/core/run_statics.h"
#include "frame/save/save_store.h"

namespace gameplay {
namespace {
// Registers the reset of the static, which would otherwise outlive the component that loaded it.
const engine::RunStaticsReset kRunReset{"TutorialProgress", &TutorialProgress::ResetStatics};
}  // namespace

int TutorialProgressStore::Load() {
  return kProgress.Get(frame::SaveStore::CurrentMinigame);
}

void TutorialProgressStore::Save(int progress) {
  kProgress.Set(frame::SaveStore::CurrentMinigame, progress);
}

void TutorialProgress::Set(int id) {
  progress_ = id;
  TutorialProgressStore::Save(id);
}

void TutorialProgress::OnSingletonAwake() {
  progress_ = TutorialProgressStore::Load();
}

}  // namespace gameplay
