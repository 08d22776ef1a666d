#include "games/g67/ui/g67_popup_frame.h"

#include "frame/ad_requests/ads_facade.h"
#include "frame/minigames/minigame_registry.h"
#include "frame/popup/ui_build.h"

namespace g67 {

using frame::UiBuild;

void RequestClosePopupInterstitial() {
  frame::AdsFacade::Current().ShowInterstitial(frame::MiniGameRegistry::CurrentIndex(),
                                               frame::AdPlacement::inter_close_popup);
}

void G67_ClosingPopup::Hide() {
  BasePopup::Hide();
  RequestClosePopupInterstitial();
}

void G67_PopupFrame::Wire(frame::BasePopup& popup) const {
  popup.bg = engine::Ref<engine::Image>(bg);
  popup.main = engine::Ref<engine::CanvasGroup>(group);
  popup.btnClose = engine::Ref<engine::Button>(close);
  popup.popup = engine::Ref<engine::Text>(title);
}

G67_PopupFrame BuildG67PopupFrame(engine::Transform& canvas, std::string name, std::string_view title,
                                  engine::Vec2 size, const engine::Color& plate) {
  G67_PopupFrame f;
  f.root = &UiBuild::Fill(std::move(name), canvas);
  f.root->gameObject().SetActive(false);
  f.bg = &UiBuild::Fill("Bg", f.root->transform()).gameObject().AddComponent<engine::Image>();
  f.bg->SetColor({0.0f, 0.0f, 0.0f, 0.6f});
  engine::RectTransform& body = UiBuild::Rect("Main", f.root->transform(), UiBuild::kCentre, {0, 0}, size);
  body.gameObject().AddComponent<engine::Image>().SetColor(plate);
  f.group = &body.gameObject().AddComponent<engine::CanvasGroup>();
  f.body = &body.transform();
  f.title = &UiBuild::Label("Title", body.transform(), UiBuild::kTop, {0, -50}, {size.x - 40.0f, 70}, title, 48);
  f.close = &UiBuild::Button("CloseButton", body.transform(), UiBuild::kTopRight, {-40, -40}, {64, 64},
                             "button_close", "X");
  return f;
}

engine::Text& PopupLabel(const G67_PopupFrame& frame, std::string name, engine::Vec2 pos,
                         std::string_view text, float fontSize) {
  return UiBuild::Label(std::move(name), *frame.body, UiBuild::kCentre, pos, {440, 50}, text, fontSize);
}

engine::Button& PopupButton(const G67_PopupFrame& frame, std::string name, engine::Vec2 pos,
                            std::string_view label, engine::Vec2 size) {
  return UiBuild::Button(std::move(name), *frame.body, UiBuild::kCentre, pos, size, "button_green", label);
}

}  // namespace g67
