#include "games/g67/g67_revice_popup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/canvas_group.h"
#include "frame/ad_requests/ads_facade.h"
#include "frame/hub/utils_ui_controller.h"
#include "frame/minigames/minigame_registry.h"
#include "frame/popup/ui_build.h"

namespace g67 {

void G67_RevicePopup::OnCreate() {
  BasePopup::OnCreate();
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
  running = false;
  BasePopup::Hide();
  frame::AdsFacade& ads = frame::AdsFacade::Current();
  ads.HideMRec(true);
  ads.ShowInterstitial(frame::MiniGameRegistry::CurrentIndex(), frame::AdPlacement::inter_close_popup);
}

void G67_RevicePopup::Update() {
  if (!running) return;
  remaining = std::clamp(remaining - engine::Time::deltaTime(), 0.0f, countdown);
  if (engine::Image* f = _fillCircle.Get()) f->SetFillAmount(countdown > 0.0f ? remaining / countdown : 0.0f);
  if (engine::Text* t = _Cooldowntext.Get()) t->SetNumber(static_cast<int>(std::ceil(remaining)));
  if (remaining <= 0.0f) {
    running = false;
    Hide();
  }
}

G67_RevicePopup& BuildG67RevicePopup(engine::Transform& canvas) {
  using frame::UiBuild;
  engine::RectTransform& root = UiBuild::Fill("G67_RevicePopup", canvas);
  root.gameObject().SetActive(false);
  engine::Image& bg = UiBuild::Fill("Bg", root.transform()).gameObject().AddComponent<engine::Image>();
  bg.SetColor({0.0f, 0.0f, 0.0f, 0.6f});
  engine::RectTransform& body =
      UiBuild::Rect("Main", root.transform(), UiBuild::kCentre, {0, 0}, {560, 560});
  body.gameObject().AddComponent<engine::Image>().SetColor({0.3f, 0.1f, 0.1f, 0.95f});
  engine::CanvasGroup& group = body.gameObject().AddComponent<engine::CanvasGroup>();
  engine::Text& title =
      UiBuild::Label("Title", body.transform(), UiBuild::kTop, {0, -70}, {520, 80}, "You died!", 52);
  engine::Image& fill = UiBuild::Image("Fill", body.transform(), UiBuild::kCentre, {0, 60}, {200, 200},
                                       "", engine::Color{0.9f, 0.3f, 0.3f, 1.0f});
  fill.SetType(engine::Image::Type::Filled);
  fill.SetFillMethod(engine::Image::FillMethod::Radial360);
  fill.SetRaycastTarget(false);
  engine::Text& timer = UiBuild::Label("Timer", fill.transform(), UiBuild::kCentre, {0, 0}, {200, 200}, "10", 90);
  engine::Button& reward = UiBuild::Button("ReviveButton", body.transform(), UiBuild::kCentre, {0, -160},
                                           {420, 100}, "button_green", "Revive (watch ad)");
  return root.gameObject().AddComponentWith<G67_RevicePopup>([&](G67_RevicePopup& p) {
    p.bg = engine::Ref<engine::Image>(&bg);
    p.main = engine::Ref<engine::CanvasGroup>(&group);
    p.popup = engine::Ref<engine::Text>(&title);
    p._fillCircle = engine::Ref<engine::Image>(&fill);
    p._Cooldowntext = engine::Ref<engine::Text>(&timer);
    p.buttonReward = engine::Ref<engine::Button>(&reward);
  });
}

}  // namespace g67
