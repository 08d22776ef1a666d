#pragma once
// Runs a step tutorial: the TutorialStep components below it form a graph
// (each names its successors); the runner starts at the checkpoint step of
// the saved progress, shows the current step's instruction in its tab,
// ticks the step every frame, follows the branch the step completes with
// and finishes (saving -1) when a branch leads nowhere. A finished tutorial
// never runs again in that mini-game.
//
//   Runner
//     WalkStep      (IsCheckpoint)        -> NextTutorials {UsedSign}
//     UsedSign      (ConditionTutorialStep) -> {Done, UseSign}
//     ...
//
// The scene needs a TutorialProgress; a runner that finds none makes one on
// its own object (logged). Run while the tutorial runs is ignored.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "gameplay/steps/tutorial_step.h"

namespace gameplay {

class TutorialRunner : public engine::Component {
 public:
  static constexpr float kTabPopSeconds = 0.2f;

  engine::Ref<TutorialStep> m_currentTutorial;
  // The instruction tab and its text.
  engine::Ref<engine::GameObject> m_tutorialTab;
  engine::Ref<engine::Text> m_tutorialText;
  engine::Event<> OnBeginEvent;
  engine::Event<> OnFinishedEvent;
  bool RunOnStart = true;

  void Start() override;
  void Update() override;

  void Run();

  bool isRunning() const { return running_; }
  const std::vector<engine::Ref<TutorialStep>>& steps() const { return steps_; }

 private:
  void StartCurrent();
  void OnStepDone(TutorialStep& step, int next);
  void UpdateText();
  void Finish(bool save = true);

  std::vector<engine::Ref<TutorialStep>> steps_;
  engine::ConnectionSet stepConnections_;
  engine::ScopedConnection textConnection_;
  bool running_ = false;
};

}  // namespace gameplay
