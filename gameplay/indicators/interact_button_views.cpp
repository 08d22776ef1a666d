/*
 * Builds the interact buttons in code. BuildButtonView assembles one button with its label, ads
 * icon and fill bar and hands these parts to a ButtonIndicator, while ButtonClusterTemplate
 * returns a function that fills a root object with one main button and a column of sub-buttons
 * below it.
 */
#include "gameplay/indicators/interact_button_views.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "frame/popup/ui_build.h"
#include "gameplay/interact/button_indicator.h"

namespace gameplay {

using engine::Vec2;

ButtonIndicator& BuildButtonView(engine::Transform& parent, std::string name, Vec2 pos,
                                 const InteractButtonLook& look) {
  engine::Button& button = frame::UiBuild::Button(std::move(name), parent, frame::UiBuild::kCentre,
                                                  pos, look.size, "button_green");
  engine::GameObject& go = button.gameObject();
  engine::CanvasGroup& group = go.AddComponent<engine::CanvasGroup>();
  // The view starts fully transparent; ignoring parent groups keeps its alpha independent of any
  // group above it.
  group.SetAlpha(0.0f);
  group.SetIgnoreParentGroups(true);
  engine::Text& label = frame::UiBuild::Label("Name", go.transform(), frame::UiBuild::kCentre,
                                              {look.labelX, 0.0f}, look.size, "");
  engine::Image& icon = frame::UiBuild::Image("AdsIcon", go.transform(), {0.0f, 0.5f},
                                              {30.0f, 0.0f}, {40.0f, 40.0f}, "icon_ads");
  // The icon and the fill bar lie over the button, so they must not catch the pointer in its
  // place.
  icon.SetRaycastTarget(false);
  icon.gameObject().SetActive(false);
  engine::Image& fill = frame::UiBuild::Image("Fill", go.transform(), {0.5f, 0.0f}, {0.0f, 6.0f},
                                              {look.size.x, 8.0f}, "bar_fill");
  fill.SetRaycastTarget(false);
  fill.SetType(engine::Image::Type::Filled);
  // A filled image at amount 0 draws nothing, so the bar starts empty.
  fill.SetFillAmount(0.0f);
  engine::RectTransform* labelRect = engine::RectTransform::Of(label.gameObject());
  return go.AddComponentWith<ButtonIndicator>([&](ButtonIndicator& view) {
    view.canvasGroupDisplay = &group;
    view.rectText = labelRect;
    view.nameText = &label;
    view.adsIcon = &icon.gameObject();
    view.fill = &fill;
    view.button = &button;
  });
}

engine::Prefab ButtonClusterTemplate(int subCount, InteractButtonLook look) {
  // Count and look are captured by value because the function can run after this call has
  // returned.
  return [subCount, look](engine::GameObject& root) {
    engine::RectTransform& rect = engine::RectTransform::Require(root);
    rect.SetSizeDelta({0.0f, 0.0f});
    // Built before the sub-buttons, so it comes first among the children;
    // ButtonClickScreenIndicator takes the first button it finds as the main one.
    BuildButtonView(root.transform(), "Main", {0.0f, 0.0f}, look);
    for (int i = 0; i < subCount; ++i) {
      // With a gap of 90, Sub0 sits at y = -90 and Sub1 at -180. A count of zero leaves only the
      // main button.
      ButtonIndicator& sub = BuildButtonView(root.transform(), "Sub" + std::to_string(i),
                                             {0.0f, -look.subButtonGap * static_cast<float>(i + 1)},
                                             look);
      // Sub-buttons start hidden, so a search for them has to include inactive objects.
      sub.gameObject().SetActive(false);
    }
  };
}

}  // namespace gameplay
