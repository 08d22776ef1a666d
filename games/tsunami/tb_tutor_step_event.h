#pragma once
// Tutorial step that only fires a scene event (the round opens the gift
// popup on it) and passes at once. Never done beforehand.

#include "engine/core/event.h"
#include "gameplay/steps/tutorial_step.h"

namespace tsunami {

class TB_TutorStepEvent : public gameplay::TutorialStep {
 public:
  // Its listeners are scene data.
  engine::Event<> m_event;

  bool IsDone() override { return false; }
  void OnBegin() override;
};

}  // namespace tsunami
