#pragma once
// How far the step tutorial of the current mini-game has come: the id of
// the last checkpoint step begun, -1 once the tutorial is finished, 0 before
// it ever ran. Saved per mini-game (TutorialProgressStore), so a tutorial
// left halfway resumes at its last checkpoint.
//
// One TutorialProgress per scene: when created it loads the value of the
// current mini-game into the static progress (a second one removes itself).

#include "engine/core/singleton.h"
#include "frame/save/saved_key.h"

namespace gameplay {

class TutorialProgressStore {
 public:
  // "tutorial_runner_progress@<mini-game index>", an integer, default 0.
  static constexpr frame::SavedKey<frame::SavedInt, int> kProgress{"tutorial_runner_progress@{}",
                                                                   0};
  // Of SaveStore::CurrentMinigame.
  static int Load();
  static void Save(int progress);
};

class TutorialProgress : public engine::SingletonComponent<TutorialProgress> {
 public:
  static constexpr int kFinished = -1;

  static int Progress() { return progress_; }
  // Sets and saves.
  static void Set(int id);
  static void ResetStatics() { progress_ = 0; }

 protected:
  void OnSingletonAwake() override;

 private:
  static inline int progress_ = 0;
};

}  // namespace gameplay
