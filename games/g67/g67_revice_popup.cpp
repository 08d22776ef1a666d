/*
 * Runs the revive countdown and builds the popup it is shown in. BuildG67RevicePopup creates the
 * widgets and hands them to the component; Show restarts the count, Update drains it each frame,
 * and Update calls Hide at zero. A Hide from Update and one from a caller go through the same ad
 * calls.
 */
#include "games/g67/g67_revice_popup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/canvas_group.h"
#include "frame/ad_requests/ads_facade.h"
#include "frame/hub/utils_ui_controller.h"
#include "frame/minigames/minigame_registry.h"
#include "frame/popup/popup_frame.h"
#include "frame/popup/ui_build.h"

namespace g67 {

void G67_RevicePopup::OnCreate() {
  BasePopup::OnCreate();
  // The switch is read here only, so changing it later does not bring the button back on this
  // popup.
  if (!frame::Utils_UIController::on_off_reward_button) {
    if (engine::Button* b = buttonReward.Get()) b->gameObject().SetActive(false);
  }
}

void G67_RevicePopup::Show() {
  BasePopup::Show();
  running = true;
  remaining = countdown;
  if (engine::Text* t = _Cooldowntext.Get()) t->SetNumber(static_cast<int>(std::ceil(remaining)));
  if (engine::Image* f = _fillCircle.Get()) f->SetFillAmount(1.0f);
  frame::AdsFacade::Current().ShowMRec();
}

void G67_RevicePopup::Hide() {
  // Cleared first so that a Hide in mid-count stops Update from reaching zero later and asking for
  // a second interstitial.
  running = false;
  BasePopup::Hide();
  frame::AdsFacade& ads = frame::AdsFacade::Current();
  ads.HideMRec(true);
  ads.ShowInterstitial(frame::MiniGameRegistry::CurrentIndex(), frame::AdPlacement::inter_close_popup);
}

void G67_RevicePopup::Update() {
  if (!running) return;
  // The clamp makes the last step land exactly on 0: with 0.3 s left, a 0.5 s frame gives 0, not
  // -0.2.
  remaining = std::clamp(remaining - engine::Time::deltaTime(), 0.0f, countdown);
  // With 2.5 s left of 10 the fill is 0.25 and the text shows 3. A countdown of 0 gives an empty
  // circle instead of a division by zero.
  if (engine::Image* f = _fillCircle.Get()) f->SetFillAmount(countdown > 0.0f ? remaining / countdown : 0.0f);
  if (engine::Text* t = _Cooldowntext.Get()) t->SetNumber(static_cast<int>(std::ceil(remaining)));
  if (remaining <= 0.0f) {
    running = false;
    Hide();
  }
}

G67_RevicePopup& BuildG67RevicePopup(engine::Transform& canvas) {
  using frame::UiBuild;
  const frame::PopupFrame f = frame::BuildPopupFrame(canvas, "G67_RevicePopup",
                                                     {.size = {560, 560},
                                                      .plate = {0.3f, 0.1f, 0.1f, 0.95f},
                                                      .title = "You died!",
                                                      .titleFontSize = 52,
                                                      .titleTop = 70,
                                                      .titleHeight = 80,
                                                      .titleMargin = 40,
                                                      .withClose = false});
  engine::Transform& body = *f.body;
  engine::Image& fill = UiBuild::Image("Fill", body, UiBuild::kCentre, {0, 60}, {200, 200},
                                       "", engine::Color{0.9f, 0.3f, 0.3f, 1.0f});
  fill.SetType(engine::Image::Type::Filled);
  fill.SetFillMethod(engine::Image::FillMethod::Radial360);
  fill.SetRaycastTarget(false);
  engine::Text& timer = UiBuild::Label("Timer", fill.transform(), UiBuild::kCentre, {0, 0}, {200, 200}, "10", 90);
  engine::Button& reward = UiBuild::Button("ReviveButton", body, UiBuild::kCentre, {0, -160},
                                           {420, 100}, "button_green", "Revive (watch ad)");
  // OnCreate reads buttonReward, so the references have to be set by the time it runs for the
  // button to be hidden.
  return f.root->gameObject().AddComponentWith<G67_RevicePopup>([&](G67_RevicePopup& p) {
    f.Wire(p);
    p._fillCircle = engine::Ref<engine::Image>(&fill);
    p._Cooldowntext = engine::Ref<engine::Text>(&timer);
    p.buttonReward = engine::Ref<engine::Button>(&reward);
  });
}

}  // namespace g67
