/*
 * Wires up the shared interact button in code: a marker object carrying the screen indicator, a
 * controller holding a reference to it, and an InteractActor on the player. The marker comes first
 * because the controller's initializer takes the address of its component.
 */
#include "gameplay/indicators/interact_buttons_setup.h"

#include "gameplay/indicators/interact_button_views.h"
#include "gameplay/interact/indicator_controller.h"
#include "gameplay/interact/interact_actor.h"

namespace gameplay {

ButtonClickScreenIndicator& AddInteractButtons(engine::Runtime& runtime, engine::Canvas* hud,
                                               engine::GameObject& player) {
  engine::GameObject& marker = runtime.CreateGameObject("InteractIndicator");
  auto& buttons = marker.AddComponentWith<ButtonClickScreenIndicator>([&](ButtonClickScreenIndicator& i) {
    i.canvas = hud;
    i.onScreenTemplate = ButtonClusterTemplate(2);
    i.offScreenTemplate = ButtonClusterTemplate(2);
    i.settings().onScreen.offset = {0.0f, 60.0f};
    i.settings().offScreen.rotateWithAngle = false;
    i.settings().edgeMargin = 150.0f;  // the whole main button stays on the screen
    // The buttons start hidden; IndicatorController::ShowActionAt reveals them with
    // SetHide(false).
    i.settings().hide = true;
  });
  runtime.CreateGameObject("IndicatorController").AddComponentWith<IndicatorController>(
      [&](IndicatorController& c) { c.clickButtonIndicator = &buttons; });
  player.AddComponent<InteractActor>();
  return buttons;
}

}  // namespace gameplay
