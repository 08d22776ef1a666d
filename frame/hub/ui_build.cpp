/*
 * Builds UI objects in code: each helper creates a named object under a parent, lays it out, adds
 * its components and returns a reference for further set-up by the caller. Rect (a fixed size at
 * one anchor point) and Fill (the parent's whole area) are the two layouts. Image, Label and
 * Button start from Rect and add what they draw, and a button's text uses Fill.
 */
#include "frame/hub/ui_build.h"

#include "engine/ui/canvas_scaler.h"

namespace frame {

using engine::Vec2;

engine::Canvas& UiBuild::Canvas(std::string name, engine::Transform* parent, int sortingOrder) {
  engine::GameObject& go = engine::CreateUiObject(std::move(name), parent).gameObject();
  auto& scaler = go.AddComponent<engine::CanvasScaler>();
  // Sizes and positions inside are in units of a 720 by 1280 portrait screen; the match of 0.5
  // weighs width and height equally when the real screen has another shape.
  scaler.SetReferenceResolution({720.0f, 1280.0f});
  scaler.SetMatchWidthOrHeight(0.5f);
  engine::Canvas& canvas = go.AddComponent<engine::Canvas>();
  canvas.SetSortingOrder(sortingOrder);
  canvas.SetOverrideSorting(true);
  return canvas;
}

engine::RectTransform& UiBuild::Rect(std::string name, engine::Transform& parent, Vec2 anchor,
                                     Vec2 pos, Vec2 size) {
  engine::RectTransform& rt = engine::CreateUiObject(std::move(name), &parent);
  // With both anchors on one point the size delta is the full size, and the position is the offset
  // from that point.
  rt.SetAnchors(anchor, anchor);
  rt.SetSizeDelta(size);
  rt.SetAnchoredPosition(pos);
  return rt;
}

engine::RectTransform& UiBuild::Fill(std::string name, engine::Transform& parent) {
  engine::RectTransform& rt = engine::CreateUiObject(std::move(name), &parent);
  // The anchors span the parent from corner to corner, so a zero size delta means exactly the
  // parent's size, also after the parent is resized.
  rt.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  rt.SetSizeDelta({0.0f, 0.0f});
  rt.SetAnchoredPosition({0.0f, 0.0f});
  return rt;
}

engine::Image& UiBuild::Image(std::string name, engine::Transform& parent, Vec2 anchor, Vec2 pos,
                              Vec2 size, std::string sprite, engine::Color color) {
  engine::Image& image =
      Rect(std::move(name), parent, anchor, pos, size).gameObject().AddComponent<engine::Image>();
  image.SetSprite(std::move(sprite));
  image.SetColor(color);
  return image;
}

engine::Text& UiBuild::Label(std::string name, engine::Transform& parent, Vec2 anchor, Vec2 pos,
                             Vec2 size, std::string_view text, float fontSize) {
  engine::Text& label =
      Rect(std::move(name), parent, anchor, pos, size).gameObject().AddComponent<engine::Text>();
  label.SetText(text);
  label.SetFontSize(fontSize);
  label.SetAlignment(engine::TextAnchor::MiddleCenter);
  // Text takes no raycasts, so a tap on it reaches the control underneath.
  label.SetRaycastTarget(false);
  return label;
}

engine::Button& UiBuild::Button(std::string name, engine::Transform& parent, Vec2 anchor, Vec2 pos,
                                Vec2 size, std::string sprite, std::string_view label) {
  engine::RectTransform& rt = Rect(std::move(name), parent, anchor, pos, size);
  rt.gameObject().AddComponent<engine::Image>().SetSprite(std::move(sprite));
  engine::Button& button = rt.gameObject().AddComponent<engine::Button>();
  // An empty label creates no child object. A label set here keeps the text component's default
  // font size.
  if (!label.empty()) {
    engine::Text& text = Fill("Label", rt.transform()).gameObject().AddComponent<engine::Text>();
    text.SetText(label);
    text.SetAlignment(engine::TextAnchor::MiddleCenter);
    text.SetRaycastTarget(false);
  }
  return button;
}

}  // namespace frame
