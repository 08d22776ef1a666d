#pragma once
// Small builders for the screens the frame makes in code (loading screen,
// home panel, popups). Positions are reference pixels of a 720 x 1280
// portrait canvas; a rect is centred on its anchor unless stated.

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace frame {

class UiBuild {
 public:
  // A screen-space canvas on a new object under parent (or at the root),
  // scaled to the reference resolution; sorting order decides what covers
  // what.
  static engine::Canvas& Canvas(std::string name, engine::Transform* parent, int sortingOrder);
  // A rect anchored at anchor (0..1 of the parent), pos from there.
  static engine::RectTransform& Rect(std::string name, engine::Transform& parent,
                                     engine::Vec2 anchor, engine::Vec2 pos, engine::Vec2 size);
  // A rect filling its parent.
  static engine::RectTransform& Fill(std::string name, engine::Transform& parent);
  // The colour is the sprite's in the palette unless given.
  static engine::Image& Image(std::string name, engine::Transform& parent, engine::Vec2 anchor,
                              engine::Vec2 pos, engine::Vec2 size, std::string sprite,
                              std::optional<engine::Color> color = std::nullopt);
  // Sets the sprite and its colour in the palette (the frame has no art: a
  // window draws each sprite as a rectangle of its colour).
  static void Sprite(engine::Image& image, std::string sprite);
  // A label filling a rect; not a raycast target.
  static engine::Text& Label(std::string name, engine::Transform& parent, engine::Vec2 anchor,
                             engine::Vec2 pos, engine::Vec2 size, std::string_view text,
                             float fontSize = 36.0f);
  // A button with an image and, when label is not empty, a label "Label".
  static engine::Button& Button(std::string name, engine::Transform& parent, engine::Vec2 anchor,
                                engine::Vec2 pos, engine::Vec2 size, std::string sprite,
                                std::string_view label = {});

  static constexpr engine::Vec2 kCentre{0.5f, 0.5f};
  static constexpr engine::Vec2 kTop{0.5f, 1.0f};
  static constexpr engine::Vec2 kBottom{0.5f, 0.0f};
  static constexpr engine::Vec2 kTopRight{1.0f, 1.0f};
};

}  // namespace frame
