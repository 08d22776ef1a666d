/*
 * Extends the creation of the screen indicator so that the buttons in each new object reach the
 * indicator controller. Start picks the camera and a look before the first creation.
 */
#include "gameplay/indicators/button_click_screen_indicator.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "gameplay/interact/button_indicator.h"
#include "gameplay/interact/indicator_controller.h"

namespace gameplay {

void ButtonClickScreenIndicator::Start() {
  UseMainCamera();
  if (lookInUse() == LookInUse::None) SetLookInUse(LookInUse::OnScreen);
  CreateIndicator();
}

void ButtonClickScreenIndicator::CreateIndicator() {
  // Must come first, as it makes the object searched below.
  ScreenIndicator::CreateIndicator();
  ++creations_;
  engine::Log::Debug(gameObject().name(), "indicator object made ({})", creations_);
  engine::GameObject* shown = indicatorObject();
  IndicatorController* controller = IndicatorController::Instance();
  if (!shown || !controller) return;
  std::vector<ButtonIndicator*> buttons = shown->GetComponentsInChildren<ButtonIndicator>(true);
  // Guards front() and erase(), which need at least one button.
  if (buttons.empty()) return;
  ButtonIndicator* main = buttons.front();
  buttons.erase(buttons.begin());
  controller->AdoptButtons(main, buttons);
}

}  // namespace gameplay
