/*
 * Gives the 67 popups their common plate, labels and buttons, and their closing behaviour. A
 * builder calls BuildG67PopupFrame first and then hangs its widgets on the returned frame's body,
 * with positions measured from the body's centre.
 */
#include "games/g67/ui/g67_popup_frame.h"

#include <utility>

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
  // The popup is hidden before the interstitial is requested. The request follows each call,
  // whether or not the popup was shown, so a caller that might hide it twice checks isShow first,
  // as G67_ShopZone does.
  BasePopup::Hide();
  RequestClosePopupInterstitial();
}

G67_PopupFrame BuildG67PopupFrame(engine::Transform& canvas, std::string name, std::string_view title,
                                  engine::Vec2 size, const engine::Color& plate) {
  return frame::BuildPopupFrame(canvas, std::move(name),
                                {.size = size,
                                 .plate = plate,
                                 .title = title,
                                 .titleMargin = 40,
                                 .closeInset = 40,
                                 .closeSize = 64});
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
