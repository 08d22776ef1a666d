/*
 * Creates UI objects with their placement and components set in one call, so that screens can be
 * laid out in code. Rect and Fill place a new object; Image, Label and Button start from Rect and
 * add components to it. Colours go through Sprite, which looks the name up in one fixed palette.
 * The builders return references into the scene, which the caller can go on adjusting.
 */
#include "frame/popup/ui_build.h"

#include <map>

#include "engine/ui/canvas_scaler.h"

namespace frame {

using engine::Color;
using engine::Vec2;

namespace {

struct Paint {
  Color color;
  bool plain;  // a plain rectangle: the name is not kept as a sprite
};

// Built on the first call and never changed afterwards, so iterators from separate calls belong to
// the same map and can be compared, as Sprite does.
const std::map<std::string, Paint, std::less<>>& Palette() {
  static const std::map<std::string, Paint, std::less<>> palette = {
      {"home_background", {{0.12f, 0.16f, 0.30f, 1.0f}, true}},
      {"loading_background", {{0.08f, 0.10f, 0.20f, 1.0f}, true}},
      {"loading_bar", {{0.30f, 0.85f, 0.35f, 1.0f}, true}},
      {"tile", {{0.22f, 0.42f, 0.80f, 1.0f}, true}},
      {"popup_panel", {{0.18f, 0.22f, 0.40f, 1.0f}, true}},
      {"rate_panel", {{0.18f, 0.22f, 0.40f, 1.0f}, true}},
      {"toast", {{0.0f, 0.0f, 0.0f, 0.7f}, true}},
      {"button_settings", {{0.90f, 0.60f, 0.10f, 1.0f}, true}},
      {"button_switch", {{0.25f, 0.50f, 0.90f, 1.0f}, true}},
      {"button_small", {{0.35f, 0.35f, 0.55f, 1.0f}, true}},
      {"button_home", {{0.90f, 0.60f, 0.10f, 1.0f}, true}},
      {"button_close", {{0.85f, 0.25f, 0.25f, 1.0f}, true}},
      {"button_green", {{0.20f, 0.70f, 0.30f, 1.0f}, true}},
      {"button_gray", {{0.50f, 0.50f, 0.50f, 1.0f}, true}},
      {"slider_track", {{0.10f, 0.10f, 0.15f, 1.0f}, true}},
      {"slider_fill", {{0.30f, 0.80f, 0.90f, 1.0f}, true}},
      {"slider_handle", {{1.0f, 1.0f, 1.0f, 1.0f}, true}},
      {"star_off", {{0.40f, 0.40f, 0.40f, 1.0f}, false}},
      {"star_on", {{1.00f, 0.85f, 0.10f, 1.0f}, false}},
  };
  return palette;
}

}  // namespace

void UiBuild::Sprite(engine::Image& image, std::string sprite) {
  const auto it = Palette().find(sprite);
  if (it == Palette().end()) {
    // An unknown name is kept as the sprite, and white replaces any colour the image had before.
    image.SetColor(Color::White());
    image.SetSprite(std::move(sprite));
    return;
  }
  image.SetColor(it->second.color);
  // Only entries such as star_on keep their name; popup_panel ends as a bare coloured rectangle
  // with an empty sprite name.
  image.SetSprite(it->second.plain ? std::string() : std::move(sprite));
}

engine::Canvas& UiBuild::Canvas(std::string name, engine::Transform* parent, int sortingOrder) {
  engine::GameObject& go = engine::CreateUiObject(std::move(name), parent).gameObject();
  auto& scaler = go.AddComponent<engine::CanvasScaler>();
  scaler.SetReferenceResolution({720.0f, 1280.0f});
  // Width and height weigh the same in the scale, so a screen of other proportions than 720 x 1280
  // is not fitted by one side alone.
  scaler.SetMatchWidthOrHeight(0.5f);
  engine::Canvas& canvas = go.AddComponent<engine::Canvas>();
  canvas.SetSortingOrder(sortingOrder);
  canvas.SetOverrideSorting(true);
  return canvas;
}

engine::RectTransform& UiBuild::Rect(std::string name, engine::Transform& parent, Vec2 anchor,
                                     Vec2 pos, Vec2 size) {
  engine::RectTransform& rt = engine::CreateUiObject(std::move(name), &parent);
  // Both anchors are the same point, so the size delta is the rect's full size and does not change
  // with the parent.
  rt.SetAnchors(anchor, anchor);
  rt.SetSizeDelta(size);
  rt.SetAnchoredPosition(pos);
  return rt;
}

engine::RectTransform& UiBuild::Fill(std::string name, engine::Transform& parent) {
  engine::RectTransform& rt = engine::CreateUiObject(std::move(name), &parent);
  // Anchors on the parent's opposite corners with a zero size delta and offset make the rect
  // follow the parent at any size.
  rt.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  rt.SetSizeDelta({0.0f, 0.0f});
  rt.SetAnchoredPosition({0.0f, 0.0f});
  return rt;
}

engine::Image& UiBuild::Image(std::string name, engine::Transform& parent, Vec2 anchor, Vec2 pos,
                              Vec2 size, std::string sprite, std::optional<Color> color) {
  engine::Image& image =
      Rect(std::move(name), parent, anchor, pos, size).gameObject().AddComponent<engine::Image>();
  Sprite(image, std::move(sprite));
  // Must follow Sprite, which sets a colour in every case and would overwrite the one given.
  if (color) image.SetColor(*color);
  return image;
}

engine::Text& UiBuild::Label(std::string name, engine::Transform& parent, Vec2 anchor, Vec2 pos,
                             Vec2 size, std::string_view text, float fontSize) {
  engine::Text& label =
      Rect(std::move(name), parent, anchor, pos, size).gameObject().AddComponent<engine::Text>();
  label.SetText(text);
  label.SetFontSize(fontSize);
  label.SetAlignment(engine::TextAnchor::MiddleCenter);
  label.SetRaycastTarget(false);
  return label;
}

engine::Button& UiBuild::Button(std::string name, engine::Transform& parent, Vec2 anchor, Vec2 pos,
                                Vec2 size, std::string sprite, std::string_view label) {
  engine::RectTransform& rt = Rect(std::move(name), parent, anchor, pos, size);
  Sprite(rt.gameObject().AddComponent<engine::Image>(), std::move(sprite));
  engine::Button& button = rt.gameObject().AddComponent<engine::Button>();
  if (!label.empty()) {
    engine::Text& text = Fill("Label", rt.transform()).gameObject().AddComponent<engine::Text>();
    text.SetText(label);
    text.SetAlignment(engine::TextAnchor::MiddleCenter);
    // Keeps the label, which covers the whole button, from catching the pointer in place of the
    // button's image.
    text.SetRaycastTarget(false);
  }
  return button;
}

}  // namespace frame
