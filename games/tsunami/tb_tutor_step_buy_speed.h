#pragma once
// Tutorial step: buy the first speed level. The guide line runs from the
// player to the speed shop's zone and the pointer sits on the shop's x1 buy
// button; a click on that button passes the step, whether or not the wallet
// could pay. Done once the speed level is above 20 (a level bought).

#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "gameplay/steps/tutorial_step.h"
#include "games/g67/g67_character_speed.h"

namespace tsunami {

class TB_TutorStepBuySpeed : public gameplay::TutorialStep {
 public:
  static constexpr float kStartLevel = 20.0f;

  // Scene data.
  engine::Ref<g67::G67_CharacterSpeed> m_speed;  // the player's
  engine::Ref<engine::Button> m_buySpeedButton;  // the shop's x1 button
  engine::Ref<engine::GameObject> m_shopZone;
  engine::Ref<engine::GameObject> m_player;  // where the guide line starts

  bool IsDone() override;
  void OnBegin() override;
  void OnEnd() override;
  void Finish(bool passed, int next) override;

 private:
  engine::ScopedConnection click_;
};

}  // namespace tsunami
