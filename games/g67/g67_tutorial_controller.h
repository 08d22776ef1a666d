#pragma once
// The 67 shop tutorial: four steps (walk into the shop, then upgrade speed,
// health and the dollar reward), each a list of step handlers switched on
// when the step starts and off when it ends, and the guide line to the
// shop. The step is saved (G67_TutorialState) at every step start, so a
// restart resumes at the saved step; a saved step equal to the step count
// starts nothing and shows no line.
//
// Before the first frame the controller takes the saved step, sets the
// line's height, waits one frame and begins. Moving on:
//   NextStep      ends the current step, starts the next (or completes).
//   GoToStep(t)   ends every step from the current one up to t - 1 (none
//                 going backwards) and starts t.
// Completion hides the line and plays confetti; it logs nothing.
//
// AdvanceOnStep(step) is what the shop zone and the three upgrade buttons
// call while their handler is on: only while that very step is the saved
// current step, the notice manager's tutorial counter moves on by 1 (its
// next step follows 0.5 s later), once per step, so a second tap in those
// 0.5 s does not skip the next step.
//
// Session trace: `game tutorial step <i>` per step start, `game tutorial
// done` at completion.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/singleton.h"
#include "gameplay/tutorial/pelmo_direction.h"
#include "gameplay/tutorial/tutorial_step_handler.h"

namespace g67 {

// The guide line of the 67 tutorial: every step points at the shop.
class G67_Direction : public gameplay::Pelmo_Direction {
 public:
  static constexpr float kLineAbovePlayer = 0.5f;

  engine::Ref<engine::GameObject> _Shop;

  // The line height: the player's height + 0.5.
  void Init() override;
  void SelectTarget() override;
};

class G67_TutorialController : public engine::SingletonComponent<G67_TutorialController> {
 public:
  // Scene data.
  engine::Ref<G67_Direction> direction;
  std::vector<gameplay::StepTutorial> tutorials;

  // On the live controller; nothing without one.
  static void NextStep();
  static void GoToStep(int target);
  static void Begin();
  static void RefreshTarget();
  // True without a controller.
  static bool IsCompleted();
  static void AdvanceOnStep(int step);
  static void ResetStatics() { advancedStep_ = -1; }

  int currentStep() const { return current_; }
  int stepCount() const { return static_cast<int>(tutorials.size()); }

  void Start() override;

 protected:
  void OnSingletonAwake() override;

 private:
  engine::Routine StartSequence();
  void DoBegin();
  void DoNextStep();
  void DoGoToStep(int target);
  void StartStep(int index);
  void EndStep(int index);
  void StartCurrentStep();
  void Complete();
  bool Completed() const;

  int current_ = 0;
  // The step that has asked to move on (-1: none since a step started).
  static inline int advancedStep_ = -1;
};

}  // namespace g67
