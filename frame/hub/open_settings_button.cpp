/*
 * Connects a click on the object's button to HomeUIController::OpenSettings, looking the hub up at
 * click time, so a press while there is no hub does nothing.
 */
#include "frame/hub/open_settings_button.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "frame/hub/home_ui_controller.h"

namespace frame {

void OpenSettingsButton::Awake() {
  engine::Button* button = gameObject().GetComponent<engine::Button>();
  if (!button) {
    engine::Log::Error(gameObject().name(), "OpenSettingsButton needs a button on its object");
    return;
  }
  click_ = button->onClick().Connect([] {
    if (HomeUIController* hub = HomeUIController::Instance()) hub->OpenSettings();
  });
}

}  // namespace frame
