/*
 * Assembles the rate popup on a given root object: canvas and group on the root itself, then
 * backdrop, body, title, stars, feedback and the two submit images below it. The parts that
 * G_RatePopup later moves, fades or switches are stored in its fields. The group is left at alpha
 * 0, so the popup stays invisible until G_RatePopup::Show fades it in.
 */
#include "frame/rate/rate_popup_builder.h"

#include <string>

#include "engine/ui/canvas_group.h"
#include "frame/popup/ui_build.h"
#include "frame/rate/button_scale.h"
#include "frame/rate/rate_popup.h"

namespace frame {

using engine::Vec2;

void BuildRatePopup(engine::GameObject& root) {
  engine::RectTransform& rootRect = engine::RectTransform::Require(root);
  rootRect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  rootRect.SetSizeDelta({0.0f, 0.0f});
  engine::Canvas& canvas = root.AddComponent<engine::Canvas>();
  canvas.SetOverrideSorting(true);
  canvas.SetSortingOrder(60);
  engine::CanvasGroup& group = root.AddComponent<engine::CanvasGroup>();
  group.SetAlpha(0.0f);
  G_RatePopup& popup = root.AddComponent<G_RatePopup>();
  engine::Ref<G_RatePopup> self(&popup);

  engine::Transform& rt = root.transform();
  engine::RectTransform& backdrop = UiBuild::Fill("Backdrop", rt);
  backdrop.gameObject().AddComponent<engine::Image>().SetColor({0.0f, 0.0f, 0.0f, 0.6f});
  // Has no handler yet; G_RatePopup::Show subscribes one when its entry ends.
  popup.btnBackdrop = &backdrop.gameObject().AddComponent<engine::Button>();

  engine::RectTransform& body =
      UiBuild::Rect("Container", rt, UiBuild::kCentre, {0, 0}, {640, 760});
  UiBuild::Sprite(body.gameObject().AddComponent<engine::Image>(), "rate_panel");
  popup.container = &body;
  engine::Transform& bt = body.transform();

  popup.titleObject =
      &UiBuild::Label("Title", bt, UiBuild::kTop, {0, -90}, {560, 100}, "Enjoying the game?", 44)
           .gameObject();
  // Has no image: it only marks where ShowFeedback moves the star row, close to the place of the
  // title it hides. The body is 760 high, so this is 380 - 110 = 270 above its centre, and the row
  // rises 210 from its 60.
  popup.topPoint = &UiBuild::Rect("TopPoint", bt, UiBuild::kTop, {0, -110}, {10, 10}).gameObject();

  engine::RectTransform& row = UiBuild::Rect("Stars", bt, UiBuild::kCentre, {0, 60}, {560, 110});
  popup.starRow = &row.gameObject();
  for (int i = 0; i < G_RatePopup::kStarCount; ++i) {
    const std::string name = "Star" + std::to_string(i + 1);
    // The centres fall at -220, -110, 0, 110 and 220, so the five 100-wide stars span 540 of the
    // row's 560.
    engine::Button& star =
        UiBuild::Button(name, row.transform(), {0.5f, 0.5f},
                        {static_cast<float>(i - 2) * 110.0f, 0}, {100, 100}, "star_off");
    // With no target set it scales the star's own object, and the lit image, a child, grows with
    // it.
    star.gameObject().AddComponent<ButtonScale>();
    engine::Image& lit =
        UiBuild::Image("On", star.transform(), UiBuild::kCentre, {0, 0}, {100, 100}, "star_on");
    // Lies over the whole star, so it must let presses through to the button under it.
    lit.SetRaycastTarget(false);
    lit.gameObject().SetActive(false);
    // Added in loop order, so that an index in starsOn matches the value passed to OnStarClick.
    popup.starsOn.emplace_back(&lit.gameObject());
    star.onClick().Subscribe([self, i] {
      if (G_RatePopup* p = self.Get()) p->OnStarClick(i);
    });
  }

  engine::RectTransform& feedback =
      UiBuild::Rect("Feedback", bt, UiBuild::kCentre, {0, -120}, {560, 220});
  UiBuild::Label("Text", feedback.transform(), UiBuild::kCentre, {0, 40}, {540, 120},
                 "Tell us how we can make the game better", 30);
  feedback.transform().SetLocalScale(engine::Vec3(0.0f));  // grows in with the feedback
  popup.feedbackObj = &feedback.gameObject();

  popup.objSubmitGray =
      &UiBuild::Image("SubmitGray", bt, UiBuild::kBottom, {0, 90}, {300, 100}, "button_gray")
           .gameObject();
  UiBuild::Label("Label", popup.objSubmitGray->transform(), UiBuild::kCentre, {0, 0}, {300, 100},
                 "Submit");
  // Same place and size as the gray one; the first star click swaps them and Show swaps them back.
  // Each label is a child of its image, so it goes on and off with it.
  popup.objSubmitGreen =
      &UiBuild::Image("SubmitGreen", bt, UiBuild::kBottom, {0, 90}, {300, 100}, "button_green")
           .gameObject();
  UiBuild::Label("Label", popup.objSubmitGreen->transform(), UiBuild::kCentre, {0, 0}, {300, 100},
                 "Submit");
  popup.objSubmitGreen->SetActive(false);
  popup.canvas = &canvas;
  popup.canvasGroup = &group;
}

}  // namespace frame
