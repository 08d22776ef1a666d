/*
 * Builds the popup first, gives it its wallet and base, then adds the HUD button that opens it.
 * The two are not linked directly: the button finds the popup by its type.
 */
#include "games/tsunami/tsunami_base_upgrade.h"

#include "engine/ui/button.h"
#include "frame/popup/ui_build.h"
#include "frame/popup/ui_controller.h"

namespace tsunami {

UpgradeSlotUI& BuildBaseUpgrade(engine::Transform& hud, engine::Transform& popups,
                                frame::MoneyController& wallet,
                                brainrot::Brainrot_BaseManager& base) {
  UpgradeSlotUI& popup = BuildUpgradeSlotPopup(popups);
  popup.m_moneyController = engine::Ref<frame::MoneyController>(&wallet);
  popup.m_playerBase = engine::Ref<brainrot::Brainrot_BaseManager>(&base);
  // Under the speed buttons on the screen's left.
  using frame::UiBuild;
  engine::Button& open = UiBuild::Button("UpgradeBaseButton", hud, engine::Vec2{0.0f, 0.5f},
                                         {80.0f, -210.0f}, {130.0f, 120.0f}, "button_settings");
  UiBuild::Label("UpgradeBaseLabel", open.transform(), UiBuild::kCentre, {0.0f, 0.0f},
                 {130.0f, 100.0f}, "Upgrade\nBase", 26.0f);
  // The handler captures nothing and looks the popup up at the click, so the popup has to be
  // listed with the UI controller by then.
  open.onClick().Subscribe([] { frame::UIController::ShowPopupOfType<UpgradeSlotUI>(); });
  return popup;
}

}  // namespace tsunami
