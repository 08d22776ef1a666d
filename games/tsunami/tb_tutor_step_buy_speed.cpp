/*
 * Ends the step on a click of the buy button, with a guide line and a pointer shown until then.
 * The click connection lives from OnBegin to Finish or OnEnd, whichever comes first.
 */
#include "games/tsunami/tb_tutor_step_buy_speed.h"

#include "gameplay/steps/tutorial_guide.h"

namespace tsunami {

bool TB_TutorStepBuySpeed::IsDone() {
  const g67::G67_CharacterSpeed* speed = m_speed.Get();
  // Strictly above: at exactly 20 the step is still open, at 21 it is done.
  return speed && speed->GetSpeedLevel() > kStartLevel;
}

void TB_TutorStepBuySpeed::OnBegin() {
  engine::Button* button = m_buySpeedButton.Get();
  if (button) click_ = button->onClick().Connect([this] { Finish(true, 0); });
  gameplay::TutorialGuide* guide = gameplay::TutorialGuide::Instance();
  if (!guide) return;
  engine::GameObject* player = m_player.Get();
  engine::GameObject* zone = m_shopZone.Get();
  if (player && zone) guide->ShowLine(player->transform(), zone->transform());
  if (button) guide->AttachPointer(button->transform());
}

void TB_TutorStepBuySpeed::Finish(bool passed, int next) {
  // Dropped before the base class runs, so a further click cannot finish the step a second time.
  click_.Disconnect();
  gameplay::TutorialStep::Finish(passed, next);
}

void TB_TutorStepBuySpeed::OnEnd() {
  click_.Disconnect();
  if (gameplay::TutorialGuide* guide = gameplay::TutorialGuide::Instance()) {
    guide->HidePointer();
    guide->HideLine();
  }
}

}  // namespace tsunami
