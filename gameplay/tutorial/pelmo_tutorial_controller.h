#pragma once
// Base of a game's step tutorial: an ordered list of steps, each a list of
// handlers switched on together when the step begins and off together when
// it ends, and the guide line (direction), begun for every step whether or
// not the step lists it. Analytics: "start_tutorial_<game>" with the step
// index (kStepParam, decimal text) when a step starts, and
// "complete_tutorial_<game>" when the steps run out.
//
//   Begin        IsCompleted: OnTutorialFinished. Else OnBeforeBegin and the
//                current step, logged only when it is step 0 (a tutorial
//                resumed at a later step does not log that step again).
//   NextStep     ends the current step, starts the next.
//   SkipTo(t)    ends every step from the current one up to t - 1, starts t.
//   GoToStep(i)  ends the current step only, starts i.
// Starting past the last step runs Complete, again on every such call, so a
// game stops driving a finished tutorial. A negative step index is refused
// with an error; a handler reference that reads none is skipped.
//
// A game's subclass restores the current step from its saved progress in
// Init (RestoreStep, then the base Init), is completed when the saved step
// reaches the step count, saves the step in StartCurrentStep before calling
// the base, and starts its next phase in OnTutorialFinished.

#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "gameplay/tutorial/pelmo_direction.h"
#include "gameplay/tutorial/tutorial_step_handler.h"

namespace gameplay {

class Pelmo_TutorialController : public engine::Component, public IGameModule {
 public:
  static constexpr std::string_view kStepParam = "step";

  // Initialises the guide line.
  void Init() override;
  // The guide line's current target.
  virtual engine::GameObject* GetTarget() const;
  virtual bool IsCompleted() const = 0;
  virtual void OnBeforeBegin() {}
  virtual void LogStep(int index);
  virtual void GoToStep(int index);
  virtual void StartCurrentStep();
  // Ends the guide line, OnTutorialFinished, logs the completion.
  virtual void Complete();
  virtual void OnTutorialFinished() {}

  void Play() { Begin(); }
  void Begin();
  void NextStep();
  void SkipTo(int target);
  // Nothing for an index outside the steps.
  void StartStep(int index, bool log);
  void EndStep(int index);

  int currentStep() const { return currentStep_; }
  int stepCount() const { return static_cast<int>(tutorials.size()); }

  engine::Ref<Pelmo_Direction> direction;
  std::vector<StepTutorial> tutorials;

 protected:
  // The current step from a saved value; a negative one counts as 0.
  void RestoreStep(int saved);
  bool IsStep(int index) const { return index >= 0 && index < stepCount(); }
  // A negative target is refused with an error.
  bool RefusedTarget(int index) const;

  int currentStep_ = 0;
};

}  // namespace gameplay
