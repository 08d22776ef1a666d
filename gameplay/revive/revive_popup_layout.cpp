#include "gameplay/revive/revive_popup_layout.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "frame/popup/ui_build.h"

namespace gameplay {

using frame::UiBuild;

Pelmo_RevivePopup& BuildRevivePopup(engine::Transform& canvas) {
  engine::RectTransform& root = UiBuild::Fill("RevivePopup", canvas);
  root.gameObject().SetActive(false);
  engine::Image& bg = UiBuild::Fill("Bg", root.transform()).gameObject().AddComponent<engine::Image>();
  bg.SetColor({0.0f, 0.0f, 0.0f, 0.6f});
  engine::RectTransform& body = UiBuild::Rect("Main", root.transform(), UiBuild::kCentre, {0, 0}, {560, 640});
  body.gameObject().AddComponent<engine::Image>().SetColor({0.16f, 0.18f, 0.3f, 0.95f});
  engine::CanvasGroup& group = body.gameObject().AddComponent<engine::CanvasGroup>();
  engine::Text& title =
      UiBuild::Label("Title", body.transform(), UiBuild::kTop, {0, -70}, {520, 80}, "Revive?", 52);

  engine::Image& ring = UiBuild::Image("TimerBack", body.transform(), UiBuild::kCentre, {0, 70},
                                       {200, 200}, "", engine::Color{0.1f, 0.1f, 0.15f, 1.0f});
  ring.SetRaycastTarget(false);
  engine::Image& filler = UiBuild::Image("Filler", ring.transform(), UiBuild::kCentre, {0, 0},
                                         {200, 200}, "", engine::Color{0.3f, 0.85f, 0.4f, 1.0f});
  filler.SetType(engine::Image::Type::Filled);
  filler.SetFillMethod(engine::Image::FillMethod::Radial360);
  filler.SetRaycastTarget(false);
  engine::Text& timer =
      UiBuild::Label("Timer", ring.transform(), UiBuild::kCentre, {0, 0}, {200, 200}, "5", 90);

  engine::Button& revive = UiBuild::Button("ReviveButton", body.transform(), UiBuild::kCentre,
                                           {0, -120}, {420, 100}, "button_green", "Revive (watch ad)");
  engine::Button& decline = UiBuild::Button("NoThanksButton", body.transform(), UiBuild::kCentre,
                                            {0, -240}, {420, 80}, "button_small", "No thanks");

  return root.gameObject().AddComponentWith<Pelmo_RevivePopup>([&](Pelmo_RevivePopup& p) {
    p.bg = engine::Ref<engine::Image>(&bg);
    p.main = engine::Ref<engine::CanvasGroup>(&group);
    p.popup = engine::Ref<engine::Text>(&title);
    p.fillerImage = engine::Ref<engine::Image>(&filler);
    p.timerText = engine::Ref<engine::Text>(&timer);
    p.buttonRevive = engine::Ref<engine::Button>(&revive);
    p.buttonNoThanks = engine::Ref<engine::Button>(&decline);
  });
}

}  // namespace gameplay
