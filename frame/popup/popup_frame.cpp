/*
 * Builds the common body of a popup in two steps: BuildPopupFrame creates the objects and returns
 * pointers to their parts, and Wire then hands those parts to a popup component. PopupFrame holds
 * plain pointers and owns nothing, so it is good only while the objects live.
 */
#include "frame/popup/popup_frame.h"

#include <utility>

#include "engine/core/game_object.h"
#include "frame/popup/ui_build.h"

namespace frame {

void PopupFrame::Wire(BasePopup& popup) const {
  popup.bg = engine::Ref<engine::Image>(bg);
  popup.main = engine::Ref<engine::CanvasGroup>(group);
  if (close) popup.btnClose = engine::Ref<engine::Button>(close);
  if (title) popup.popup = engine::Ref<engine::Text>(title);
}

PopupFrame BuildPopupFrame(engine::Transform& canvas, std::string name, const PopupFrameSettings& s) {
  PopupFrame f;
  f.root = &UiBuild::Fill(std::move(name), canvas);
  // Switched off before any part is added; the root is returned still inactive.
  f.root->gameObject().SetActive(false);
  f.bg = &UiBuild::Fill("Bg", f.root->transform()).gameObject().AddComponent<engine::Image>();
  f.bg->SetColor(s.backdrop);
  engine::RectTransform& body = UiBuild::Rect("Main", f.root->transform(), UiBuild::kCentre, {0, 0}, s.size);
  engine::Image& plate = body.gameObject().AddComponent<engine::Image>();
  if (s.plateSprite.empty()) {
    plate.SetColor(s.plate);
  } else {
    UiBuild::Sprite(plate, s.plateSprite);
  }
  f.group = &body.gameObject().AddComponent<engine::CanvasGroup>();
  f.body = &body.transform();
  if (s.withTitle) {
    f.title = &UiBuild::Label("Title", *f.body, UiBuild::kTop, {0, -s.titleTop},
                              {s.size.x - s.titleMargin, s.titleHeight}, s.title, s.titleFontSize);
  }
  if (s.withClose) {
    // With the default settings the 80-pixel button, centred 50 in from both edges, leaves a gap
    // of 50 - 40 = 10 to the plate's top and right.
    f.close = &UiBuild::Button("CloseButton", *f.body, UiBuild::kTopRight, {-s.closeInset, -s.closeInset},
                               {s.closeSize, s.closeSize}, "button_close", "X");
  }
  return f;
}

}  // namespace frame
