/*
 * Assembles the HUD widgets from plain images and labels. Each builder creates the visual parts
 * first, then adds the widget's component and hands it references to those parts, and returns the
 * component for the scene to wire further. The texts and fill amounts set here are starting values
 * that the components replace as the game runs. Which object carries the component matters, since
 * some widgets hide their own parts or look up an image beside them.
 */
#include "games/g67/ui/g67_hud_build.h"

#include <string>

#include "frame/popup/ui_build.h"

namespace g67 {

using frame::UiBuild;

namespace {

// An image whose visible share is set through SetFillAmount, which is why it is of the Filled
// type. It ignores raycasts so that it does not take the clicks meant for a button beneath it.
engine::Image& FilledImage(std::string name, engine::Transform& parent, engine::Vec2 pos, engine::Vec2 size,
                           const engine::Color& color, engine::Image::FillMethod method) {
  engine::Image& image = UiBuild::Image(std::move(name), parent, UiBuild::kCentre, pos, size, "", color);
  image.SetType(engine::Image::Type::Filled);
  image.SetFillMethod(method);
  image.SetRaycastTarget(false);
  return image;
}

// Works for a component type that has _buttonSpeed, _imageFill and _adsImage. The cash button uses
// the same field names, so its _buttonSpeed is its own button and has nothing to do with speed.
template <typename Button>
Button& CooldownButton(engine::Transform& canvas, const std::string& name, engine::Vec2 pos, std::string_view label) {
  engine::Button& button = UiBuild::Button(name, canvas, {1.0f, 0.5f}, pos, {120, 120}, "button_green", label);
  // A half-transparent black cover of the button's full size. It starts at 0, so the button looks
  // clear until its component fills the cover.
  engine::Image& fill = FilledImage(name + "Fill", button.transform(), {0, 0}, {120, 120},
                                    engine::Color{0.0f, 0.0f, 0.0f, 0.5f}, engine::Image::FillMethod::Radial360);
  fill.SetFillAmount(0.0f);
  engine::GameObject& mark =
      UiBuild::Label(name + "AdsMark", button.transform(), UiBuild::kTopRight, {-15, -15}, {40, 30}, "AD", 20)
          .gameObject();
  return button.gameObject().AddComponentWith<Button>([&](Button& b) {
    b._buttonSpeed = engine::Ref<engine::Button>(&button);
    b._imageFill = engine::Ref<engine::Image>(&fill);
    b._adsImage = engine::Ref<engine::GameObject>(&mark);
  });
}

}  // namespace

// The component sits on the panel's root beside the background image. Both zeros stay on screen
// until G67_DollarUI finds a wallet to read.
G67_DollarUI& BuildG67DollarCounter(engine::Transform& canvas) {
  engine::RectTransform& root = UiBuild::Rect("G67_DollarUI", canvas, {0.0f, 1.0f}, {130, -60}, {220, 100});
  root.gameObject().AddComponent<engine::Image>().SetColor({0.0f, 0.0f, 0.0f, 0.4f});
  engine::Text& dollars = UiBuild::Label("Dollars", root.transform(), UiBuild::kTop, {0, -25}, {200, 45}, "0", 36);
  dollars.SetColor({0.4f, 1.0f, 0.4f, 1.0f});
  engine::Text& cups = UiBuild::Label("Cups", root.transform(), UiBuild::kBottom, {0, 25}, {200, 40}, "0", 30);
  cups.SetColor({1.0f, 0.85f, 0.2f, 1.0f});
  return root.gameObject().AddComponentWith<G67_DollarUI>([&](G67_DollarUI& d) {
    d._dollarsText = engine::Ref<engine::Text>(&dollars);
    d._cupText = engine::Ref<engine::Text>(&cups);
  });
}

// The text is blank at first because the widget writes it when a health change arrives, whereas
// the fill is set to full in the widget's Start.
G67_HealBarUI& BuildG67HealthBar(engine::Transform& canvas) {
  engine::Image& back = UiBuild::Image("G67_HealBarUI", canvas, UiBuild::kBottom, {0, 80}, {400, 40}, "",
                                       engine::Color{0.15f, 0.05f, 0.05f, 0.9f});
  engine::Image& fill = FilledImage("Fill", back.transform(), {0, 0}, {400, 40}, engine::Color{0.9f, 0.2f, 0.2f, 1.0f},
                                    engine::Image::FillMethod::Horizontal);
  engine::Text& text = UiBuild::Label("Text", back.transform(), UiBuild::kCentre, {0, 0}, {400, 40}, "", 26);
  return back.gameObject().AddComponentWith<G67_HealBarUI>([&](G67_HealBarUI& h) {
    h._healbarUi = engine::Ref<engine::Image>(&fill);
    h._Text = engine::Ref<engine::Text>(&text);
  });
}

// The glow lies over its parent button, so it must not catch raycasts or the button could not be
// pressed. The component goes on the glow's own object, because its Awake looks for the image
// there and its swing turns that object's transform, leaving the button still.
G67_ButtonWiggle& BuildG67Wiggle(engine::Transform& parent) {
  engine::Image& glow = UiBuild::Image("Wiggle", parent, UiBuild::kCentre, {0, 0}, {150, 150}, "",
                                       engine::Color{1.0f, 0.9f, 0.1f, 0.6f});
  glow.SetRaycastTarget(false);
  return glow.gameObject().AddComponent<G67_ButtonWiggle>();
}

// The label's object carries the component and is also its text. The "15:00" matches the default
// countdownMinutes and is rewritten by the first Update; a different default should change both.
G67_Free999UI& BuildG67FreeCountdown(engine::Transform& canvas) {
  engine::Text& text =
      UiBuild::Label("G67_Free999UI", canvas, {0.0f, 0.5f}, {90, 200}, {160, 50}, "15:00", 30);
  return text.gameObject().AddComponentWith<G67_Free999UI>(
      [&](G67_Free999UI& f) { f.countdownText = engine::Ref<engine::Text>(&text); });
}

// The component belongs on the root and not on a bar image or the text. ShowBar deactivates those
// three children between visits, and a component on one of them would switch itself off and miss
// the next zone event.
G67_ProgressBarUI& BuildG67FreeRewardBar(engine::Transform& canvas) {
  engine::RectTransform& root = UiBuild::Rect("G67_ProgressBarUI", canvas, UiBuild::kCentre, {0, 200}, {400, 60});
  engine::Image& back = UiBuild::Image("Empty", root.transform(), UiBuild::kCentre, {0, 0}, {400, 40}, "",
                                       engine::Color{0.1f, 0.1f, 0.1f, 0.9f});
  engine::Image& fill = FilledImage("Fill", root.transform(), {0, 0}, {400, 40}, engine::Color{0.3f, 0.9f, 0.3f, 1.0f},
                                    engine::Image::FillMethod::Horizontal);
  engine::Text& text = UiBuild::Label("Text", root.transform(), UiBuild::kCentre, {0, 40}, {400, 40},
                                      "Stay to claim the free reward!", 26);
  return root.gameObject().AddComponentWith<G67_ProgressBarUI>([&](G67_ProgressBarUI& p) {
    p._processBar = engine::Ref<engine::Image>(&fill);
    p._processBarEmpty = engine::Ref<engine::Image>(&back);
    p._text = engine::Ref<engine::Text>(&text);
  });
}

// The two buttons come before the controller, which copies their button references while it is
// being added. After the call all three pointers are set; BuildScreens passes speed to the
// character's speed component and cash to the wallet.
G67_RewardButtons BuildG67RewardButtons(engine::Transform& canvas) {
  G67_RewardButtons out;
  out.speed = &CooldownButton<G67_SpeedBoostButton>(canvas, "BoostSpeedButton", {-80, -100}, "x2 Speed");
  // The centres are 140 apart and the buttons 120 high, which leaves a gap of 20 between them.
  out.cash = &CooldownButton<G67_DoubleCashButton>(canvas, "DoubleRewardButton", {-80, -240}, "x2 $");
  // A host of zero size: it shows nothing and is there to carry the controller.
  engine::GameObject& host = UiBuild::Rect("G67_UIController", canvas, UiBuild::kCentre, {0, 0}, {0, 0}).gameObject();
  out.controller = &host.AddComponentWith<G67_UIController>([&](G67_UIController& c) {
    c.buttonBootsSpeed = out.speed->_buttonSpeed;
    c.buttonDoubleReward = out.cash->_buttonSpeed;
  });
  return out;
}

G67_MiniMap& BuildG67MiniMap(engine::Transform& canvas) {
  engine::Image& strip = UiBuild::Image("G67_MiniMap", canvas, {0.0f, 0.5f}, {40, 0}, {24, 500}, "",
                                        engine::Color{0.2f, 0.2f, 0.2f, 0.8f});
  engine::RectTransform& stripRect = engine::RectTransform::Require(strip.gameObject());
  // With the pivot at the bottom edge, heights along the strip run from 0 to 500. The markers are
  // anchored to the bottom as well, so a marker at 0 stands at the start of the run.
  stripRect.SetPivot({0.5f, 0.0f});
  engine::Image& player = UiBuild::Image("Player", strip.transform(), UiBuild::kBottom, {0, 0}, {36, 36}, "",
                                         engine::Color{0.2f, 0.6f, 1.0f, 1.0f});
  engine::Image& bot = UiBuild::Image("BotMarker", strip.transform(), UiBuild::kBottom, {0, 0}, {28, 28}, "",
                                      engine::Color{1.0f, 0.4f, 0.2f, 1.0f});
  // Left active, the template would itself appear as a marker that belongs to no bot.
  bot.gameObject().SetActive(false);
  return strip.gameObject().AddComponentWith<G67_MiniMap>([&](G67_MiniMap& m) {
    m._miniMap = engine::Ref<engine::RectTransform>(&stripRect);
    m._avtImage = engine::Ref<engine::RectTransform>(&engine::RectTransform::Require(player.gameObject()));
    m._botAvtTemplate = engine::Ref<engine::GameObject>(&bot.gameObject());
  });
}

}  // namespace g67
