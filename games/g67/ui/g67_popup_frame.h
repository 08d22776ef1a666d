#pragma once
// What the 67 popups share: the body every one is laid out on (a dimmed
// backdrop, a coloured plate with a title and a close button, built
// inactive under a canvas) and the hide of the popups that ask for the
// inter_close_popup interstitial once closed.

#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "frame/popup/base_popup.h"
#include "frame/popup/popup_frame.h"

namespace g67 {

// Base hide, then the inter_close_popup interstitial (not forced).
class G67_ClosingPopup : public frame::BasePopup {
 public:
  void Hide() override;
};

// Asks for the inter_close_popup interstitial of the current mini-game.
void RequestClosePopupInterstitial();

// The popup body of the 67 popups: the shared one, with a slimmer close
// button nearer the corner.
using G67_PopupFrame = frame::PopupFrame;

G67_PopupFrame BuildG67PopupFrame(engine::Transform& canvas, std::string name, std::string_view title,
                                  engine::Vec2 size, const engine::Color& plate);

// A label on the popup's plate.
engine::Text& PopupLabel(const G67_PopupFrame& frame, std::string name, engine::Vec2 pos,
                         std::string_view text, float fontSize = 32.0f);
engine::Button& PopupButton(const G67_PopupFrame& frame, std::string name, engine::Vec2 pos,
                            std::string_view label, engine::Vec2 size = {300, 80});

}  // namespace g67
