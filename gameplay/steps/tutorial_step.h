#pragma once
// One step of a step tutorial: a component under a TutorialRunner that
// decides by itself when it is done and which of its NextTutorials follows.
// A game's step derives from it, says when its goal already holds (IsDone),
// starts its work in OnBegin, follows the game in Tick (the runner calls
// it every frame while the step is current) and calls Finish when done:
//
//   class PunchStep : public TutorialStep {
//     bool IsDone() override { return walls->Broken() > 0; }
//     void OnBegin() override { MaxAmount = 3; }
//     void OnWallPunched() { ++CurrentAmount; OnTextUpdate.Raise(); if (CurrentAmount == 3)
//     Finish(true, 0); }
//   };
//
// A step completes once per Begin: a second Finish (game code calling it
// again) is ignored, so the runner never moves on twice.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"

namespace gameplay {

class TutorialStep : public engine::Component {
 public:
  // The checkpoint number: the runner numbers its checkpoint steps 0, 1, 2
  // ... in hierarchy order; other steps carry the last one before them (-1
  // before the first).
  int m_tutorialId = 0;
  // Reaching this step saves the progress.
  bool IsCheckpoint = false;
  // Successors; the index a step completes with picks one.
  std::vector<engine::Ref<TutorialStep>> NextTutorials;
  // With the index of the successor, once per completion.
  engine::Event<int> OnTutorialDone;
  // The step completed as passed.
  bool HasPassed = false;
  // The step shows TutorialDetails in the runner's tab.
  bool HasText = true;
  // The instruction must be redrawn.
  engine::Event<> OnTextUpdate;
  // The instruction; with MaxAmount > 0 a format text of {0} CurrentAmount
  // and {1} MaxAmount ("Punch the wall {0}/{1}").
  std::string TutorialDetails;
  int MaxAmount = 0;
  int CurrentAmount = 0;

  // The step's goal already holds: it passes without running.
  virtual bool IsDone() = 0;
  virtual void OnBegin() {}
  virtual void Tick(float /*deltaTime*/) {}
  virtual void OnEnd() {}
  // Called by the step or its game when it is done.
  virtual void Finish(bool passed, int next) { Complete(passed, next); }

  // Passes at once (to successor 0) when the step lies behind the saved
  // checkpoint or its goal holds; else saves a checkpoint, runs OnBegin and
  // asks for its text.
  void Begin();
  // Ends the step: passed steps drop their text subscribers; the component
  // is switched off, OnEnd runs and OnTutorialDone is raised with next.
  // Ignored unless the step has begun and not completed since.
  void Complete(bool passed, int next);

  bool running() const { return running_; }

 private:
  bool running_ = false;
};

}  // namespace gameplay
