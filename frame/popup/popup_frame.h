#pragma once
// The body every popup built in code is laid out on: a full-screen object
// (left inactive) with a dimmed backdrop, and a plate in the centre with a
// canvas group (what the popup scales in), a title at its top and a close
// button at its top-right corner. The layout values differ from popup to
// popup, so they come whole in one settings struct.

#include <string>
#include <string_view>

#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "frame/popup/base_popup.h"

namespace frame {

struct PopupFrameSettings {
  engine::Vec2 size{600.0f, 700.0f};                      // the plate, reference pixels
  engine::Color plate{0.16f, 0.18f, 0.3f, 0.95f};         // its colour, when no sprite is named
  std::string plateSprite;                                // a palette sprite for the plate instead
  engine::Color backdrop{0.0f, 0.0f, 0.0f, 0.6f};         // the dim over the game
  bool withTitle = true;
  std::string_view title;
  float titleFontSize = 48.0f;
  float titleTop = 50.0f;      // from the plate's top to the title's centre, pixels
  float titleHeight = 70.0f;   // pixels
  float titleMargin = 60.0f;   // the plate's width less the title's, pixels
  bool withClose = true;
  float closeInset = 50.0f;    // from the plate's top-right corner to the button's centre, pixels
  float closeSize = 80.0f;     // the square button's side, pixels
};

struct PopupFrame {
  engine::RectTransform* root = nullptr;  // fills the canvas; the popup goes on its object
  engine::Transform* body = nullptr;      // the plate; lay the popup out on it
  engine::Image* bg = nullptr;
  engine::CanvasGroup* group = nullptr;
  engine::Text* title = nullptr;          // null without a title
  engine::Button* close = nullptr;        // null without a close button

  // The base popup's scene fields: backdrop, body, close button and title.
  void Wire(BasePopup& popup) const;
};

PopupFrame BuildPopupFrame(engine::Transform& canvas, std::string name, const PopupFrameSettings& settings);

}  // namespace frame
