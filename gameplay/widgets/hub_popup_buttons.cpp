/*
 * Turns a click on an in-game button into showing one popup held by the hub's UI controller. Awake
 * subscribes OpenPopup to the button, and the subclass supplies the popup and the word that names
 * it in the log.
 */
#include "gameplay/widgets/hub_popup_buttons.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace gameplay {

void HubPopupButton::Awake() {
  // A button already assigned is kept; the lookup on this object is the fallback.
  if (!clickButton)
    clickButton = engine::Ref<engine::Button>(gameObject().GetComponent<engine::Button>());
  engine::Button* button = clickButton.Get();
  if (!button) {
    engine::Log::Error(name(), "{} button has no button to click", PopupName());
    return;
  }
  connections_.Connect(button->onClick(), [this] { OpenPopup(); });
}

void HubPopupButton::OpenPopup() {
  const frame::HomeUIController* hub = frame::HomeUIController::Instance();
  frame::BasePopup* popup = hub ? PopupOf(*hub) : nullptr;
  if (!popup) {
    engine::Log::Warning(name(), "no {} popup to open: {}", PopupName(),
                         hub ? "the hub has none" : "no hub UI in this scene");
    return;
  }
  popup->Show();
}

}  // namespace gameplay
