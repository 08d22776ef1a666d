#pragma once
// Branches of a step tutorial. A TutorialCondition answers one question of
// the game; a ConditionTutorialStep passes at once, to its successor 0 when
// the condition holds and to successor 1 when it does not.
// BodyPartStrengthCondition asks the punch wall game whether the player has
// ascended or trained one body part to a strength of 20.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "gameplay/steps/tutorial_step.h"

namespace gameplay {

class TutorialCondition : public engine::Component {
 public:
  virtual bool Check() = 0;
};

class ConditionTutorialStep : public TutorialStep {
 public:
  engine::Ref<TutorialCondition> m_condition;

  // The condition's answer; false (logged) without a condition.
  bool IsDone() override;
  // Reached only when the condition is false: on to successor 1.
  void OnBegin() override { Finish(true, 1); }
};

class BodyPartStrengthCondition : public TutorialCondition {
 public:
  static constexpr double kStrength = 20.0;

  // Body part: 0 arm, 1 body, 2 leg.
  int m_bodypartId = 0;

  // Ascend level above 0, or that body part's strength at least 20; false
  // (logged) for an id outside 0..2.
  bool Check() override;
};

}  // namespace gameplay
