#pragma once
// Tutorial step: fetch a common brainrot from the track. The guide line
// runs from the player to the first common brainrot (rarity order 0) of the
// round's world list; when that one is taken into anyone's stack or goes
// back to the pool (expired), the line moves to another. While the world
// holds no common brainrot (the step may hear of the loss before the round
// refills its zone) the line is hidden and the step looks again every tick.
//
// The step is done once the player has a hot-bar brainrot (one already
// there skips it) and finishes when the player's stack gear is worn, that
// is on any pickup, common or not. Its progress reads 0 of 5.

#include "brainrot/carry/brainrot_carrier.h"
#include "brainrot/carry/brainrot_stack_gear.h"
#include "brainrot/entity/brainrot.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "gameplay/steps/tutorial_step.h"
#include "games/tsunami/tb_round_controller.h"

namespace tsunami {

class TB_TutorStepFetchBrainrot : public gameplay::TutorialStep {
 public:
  static constexpr int kShownAmount = 5;
  static constexpr int kCommonOrder = 0;

  // Scene data.
  engine::Ref<brainrot::BrainrotCarrier> m_user;  // the player's
  engine::Ref<TB_RoundController> m_dataController;
  engine::Ref<brainrot::BrainrotStackGear> m_carrier;  // the player's stack gear
  // The brainrot pointed at; none while the world has no common one.
  engine::Ref<brainrot::Brainrot> m_currentBrainrot;

  bool IsDone() override;
  void OnBegin() override;
  void Tick(float deltaTime) override;
  void OnEnd() override;
  void Finish(bool passed, int next) override;

  // The first common brainrot of the world list other than the current
  // target becomes the target (none when there is no other), watched and
  // pointed at by the guide line; the line is hidden without one.
  void FindTarget();

 private:
  void Unwatch();
  void OnTargetLost();

  engine::ScopedConnection equip_;
  engine::ScopedConnection pause_;
  engine::ScopedConnection returned_;
};

}  // namespace tsunami
