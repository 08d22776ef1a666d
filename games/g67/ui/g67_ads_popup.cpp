/*
 * Builds the advertisement offer and ties its closing to the state of the game around it.
 * BuildG67AdsPopup lays out the frame, the counter and the button, then adds the component with
 * references to them. From then on the popup works through those references and tests each one
 * before use. What a click on the reward button does is left to the code that builds the screen,
 * which subscribes to it.
 */
#include "games/g67/ui/g67_ads_popup.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "frame/ad_requests/ads_facade.h"
#include "frame/hub/utils_ui_controller.h"
#include "frame/popup/ui_build.h"
#include "games/g67/g67_enemy_manager.h"
#include "games/g67/ui/g67_popup_frame.h"

namespace g67 {

// The switch is read once, at creation, so changing it later does not bring back a button hidden
// here.
void G67_ADsPopup::OnCreate() {
  BasePopup::OnCreate();
  if (!frame::Utils_UIController::on_off_reward_button) {
    if (frame::ButtonEffectLogic* b = buttonReward.Get()) b->gameObject().SetActive(false);
  }
}

void G67_ADsPopup::Show() {
  BasePopup::Show();
  frame::AdsFacade::Current().ShowMRec();
}

// Closing has to go through this method, because it is what sets the enemies moving again and
// takes the rectangle down.
void G67_ADsPopup::Hide() {
  BasePopup::Hide();
  G67_EnemyManager::SetEnemiesMoving(true);
  frame::AdsFacade::Current().HideMRec(true);
  RequestClosePopupInterstitial();
}

// Equal numbers pass, so 2 of 2 is shown as "2/2", while 3 of 2 leaves the previous text in place.
void G67_ADsPopup::SetCount(int watched, int required) {
  if (required < watched) return;
  if (engine::Text* t = countText.Get()) t->SetText(fmt::format(fmt::runtime(kCountFormat), watched, required));
}

G67_ADsPopup& BuildG67AdsPopup(engine::Transform& canvas) {
  using frame::UiBuild;
  const G67_PopupFrame f = BuildG67PopupFrame(canvas, "G67_ADsPopup", "Free reward", {600, 560},
                                              engine::Color{0.45f, 0.30f, 0.10f, 0.95f});
  PopupLabel(f, "Offer", {0, 90}, "Watch videos to unlock!");
  // A starting text that stands until the first SetCount.
  engine::Text& count = PopupLabel(f, "Count", {0, 10}, "0/2", 44);
  engine::RectTransform& rect = UiBuild::Rect("RewardButton", *f.body, UiBuild::kCentre, {0, -130}, {360, 100});
  engine::Image& image = rect.gameObject().AddComponent<engine::Image>();
  UiBuild::Sprite(image, "button_green");
  UiBuild::Label("Label", rect.transform(), UiBuild::kCentre, {0, 0}, {360, 100}, "Watch ad", 36);
  frame::ButtonEffectLogic& button = rect.gameObject().AddComponent<frame::ButtonEffectLogic>();
  return f.root->gameObject().AddComponentWith<G67_ADsPopup>([&](G67_ADsPopup& p) {
    f.Wire(p);
    p.countText = engine::Ref<engine::Text>(&count);
    p.buttonReward = engine::Ref<frame::ButtonEffectLogic>(&button);
  });
}

}  // namespace g67
