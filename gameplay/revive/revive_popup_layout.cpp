/*
 * Assembles the revive popup's objects and hands their references to a Pelmo_RevivePopup on the
 * root. The frame supplies root and body, the timer and buttons are placed in the body, and the
 * component is added last, when every piece it refers to exists.
 */
#include "gameplay/revive/revive_popup_layout.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "frame/popup/popup_frame.h"
#include "frame/popup/ui_build.h"

namespace gameplay {

using frame::UiBuild;

Pelmo_RevivePopup& BuildRevivePopup(engine::Transform& canvas) {
  // There is no close button, so the offer is left through the two buttons or the countdown.
  const frame::PopupFrame f = frame::BuildPopupFrame(canvas, "RevivePopup",
                                                     {.size = {560, 640},
                                                      .title = "Revive?",
                                                      .titleFontSize = 52,
                                                      .titleTop = 70,
                                                      .titleHeight = 80,
                                                      .titleMargin = 40,
                                                      .withClose = false});
  engine::RectTransform& root = *f.root;
  engine::Transform& body = *f.body;

  engine::Image& ring = UiBuild::Image("TimerBack", body, UiBuild::kCentre, {0, 70},
                                       {200, 200}, "", engine::Color{0.1f, 0.1f, 0.15f, 1.0f});
  // The ring and filler are decoration and do not take pointer input.
  ring.SetRaycastTarget(false);
  engine::Image& filler = UiBuild::Image("Filler", ring.transform(), UiBuild::kCentre, {0, 0},
                                         {200, 200}, "", engine::Color{0.3f, 0.85f, 0.4f, 1.0f});
  // The popup drives this image by its fill amount; with a radial fill, 0.8 leaves four fifths of
  // the circle.
  filler.SetType(engine::Image::Type::Filled);
  filler.SetFillMethod(engine::Image::FillMethod::Radial360);
  filler.SetRaycastTarget(false);
  // Created after the filler under the same parent, so it is drawn over it. The initial text gives
  // way to 4 as soon as Show runs its first step.
  engine::Text& timer =
      UiBuild::Label("Timer", ring.transform(), UiBuild::kCentre, {0, 0}, {200, 200}, "5", 90);

  engine::Button& revive = UiBuild::Button("ReviveButton", body, UiBuild::kCentre,
                                           {0, -120}, {420, 100}, "button_green", "Revive (watch ad)");
  // The button positions are 120 apart and half their heights add up to 50 + 40 = 90, leaving a
  // gap of 30.
  engine::Button& decline = UiBuild::Button("NoThanksButton", body, UiBuild::kCentre,
                                            {0, -240}, {420, 80}, "button_small", "No thanks");

  return root.gameObject().AddComponentWith<Pelmo_RevivePopup>([&](Pelmo_RevivePopup& p) {
    // Init connects only the buttons whose references are set, so the wiring has to be complete
    // before it runs.
    f.Wire(p);
    p.fillerImage = engine::Ref<engine::Image>(&filler);
    p.timerText = engine::Ref<engine::Text>(&timer);
    p.buttonRevive = engine::Ref<engine::Button>(&revive);
    p.buttonNoThanks = engine::Ref<engine::Button>(&decline);
  });
}

}  // namespace gameplay
