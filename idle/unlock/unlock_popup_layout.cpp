/*
 * Builds the popups as object trees in code and returns the component that drives each one.
 * BuildBody makes the shared part: the frame and, for an item, the icon, name and cancel button.
 * Each builder then adds its own buttons and labels under the body, attaches the popup component
 * to the root and copies the pointers into its fields. Texts that depend on the offer are written
 * later by the popup's Prepare.
 */
#include "idle/unlock/unlock_popup_layout.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/animated_text.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "frame/popup/popup_frame.h"
#include "frame/popup/ui_build.h"

namespace idle {
namespace {

using frame::UiBuild;

// The parts every unlock popup has: the popup's body and, for an item,
// its icon, name and cancel button.
struct Body {
  frame::PopupFrame frame;
  engine::GameObject* root = nullptr;
  engine::Transform* body = nullptr;
  // This and the three pointers below stay null when BuildBody is called without an item, so a
  // builder that passes false must not use them.
  engine::Image* icon = nullptr;
  engine::Text* name = nullptr;
  engine::AnimatedText* nameAnimation = nullptr;
  engine::Button* cancel = nullptr;
};

Body BuildBody(engine::Transform& canvas, std::string_view name, std::string_view title,
               bool withItem) {
  Body out;
  out.frame = frame::BuildPopupFrame(canvas, std::string(name),
                                     {.size = {600, 700}, .title = title, .titleFontSize = 46});
  // The popup component goes on this root object, while the visible parts hang under the frame's
  // body.
  out.root = &out.frame.root->gameObject();
  out.body = out.frame.body;
  engine::Transform& b = *out.body;
  if (withItem) {
    out.icon = &UiBuild::Image("Icon", b, UiBuild::kTop, {0, -200}, {200, 200}, "",
                               engine::Color{0.5f, 0.7f, 0.9f, 1.0f});
    out.name = &UiBuild::Label("Name", b, UiBuild::kTop, {0, -335}, {540, 56}, "", 38);
    // The AnimatedText sits on the label's own game object. ShowUnlockName compares the two
    // objects and, finding them the same, sets the name through the AnimatedText alone; a direct
    // SetText afterwards would put the plain name over the animated one.
    out.nameAnimation = &out.name->gameObject().AddComponent<engine::AnimatedText>();
    out.cancel = &UiBuild::Button("CancelButton", b, UiBuild::kBottom, {0, 70}, {300, 80},
                                  "button_red", "Cancel");
  }
  return out;
}

}  // namespace

UnlockPetPopup& BuildUnlockPetPopup(engine::Transform& canvas) {
  const Body body = BuildBody(canvas, "UnlockPetPopup", "New pet", true);
  engine::Transform& b = *body.body;
  // The two buy buttons sit side by side: their x offsets are 280 apart and each is 260 wide,
  // which leaves a gap of 20 and makes the pair 540 wide, as wide as the name label, inside the
  // 600 of the frame.
  engine::Button& gems =
      UiBuild::Button("BuyWithGem", b, UiBuild::kBottom, {-140, 190}, {260, 100}, "button_blue");
  // Caption and price share the button as two lines. Their offsets, 20 and -22, are 42 apart, half
  // of 44 plus half of 40, so rectangles centred on them touch without overlapping.
  UiBuild::Label("Label", gems.transform(), UiBuild::kCentre, {0, 20}, {250, 44}, "Gems", 30);
  engine::Text& price =
      UiBuild::Label("Price", gems.transform(), UiBuild::kCentre, {0, -22}, {250, 40}, "", 30);
  engine::Button& ads =
      UiBuild::Button("BuyWithAds", b, UiBuild::kBottom, {140, 190}, {260, 100}, "button_green");
  UiBuild::Label("Label", ads.transform(), UiBuild::kCentre, {0, 20}, {250, 44}, "Watch ad", 30);
  engine::Text& counter =
      UiBuild::Label("AdAmount", ads.transform(), UiBuild::kCentre, {0, -22}, {250, 40}, "", 30);
  // OnCreate connects the buttons whose refs are set when it runs, so they are filled in here. The
  // callback reads locals by reference and so has to run before this builder returns. Until the
  // caller adds m_hatchPopup and m_gemMoneyController, BuyWithGems sells nothing.
  return body.root->AddComponentWith<UnlockPetPopup>([&](UnlockPetPopup& p) {
    body.frame.Wire(p);
    p.m_petImage = engine::Ref<engine::Image>(body.icon);
    p.m_petName = engine::Ref<engine::Text>(body.name);
    p.m_textAnim = engine::Ref<engine::AnimatedText>(body.nameAnimation);
    p.m_petPrice = engine::Ref<engine::Text>(&price);
    p.m_petAdAmount = engine::Ref<engine::Text>(&counter);
    p.m_buyWithGemButton = engine::Ref<engine::Button>(&gems);
    p.m_buyWithAdsButton = engine::Ref<engine::Button>(&ads);
    p.m_cancelButton = engine::Ref<engine::Button>(body.cancel);
  });
}

UnlockSkinPopup& BuildUnlockSkinPopup(engine::Transform& canvas) {
  const Body body = BuildBody(canvas, "UnlockSkinPopup", "New skin", true);
  engine::Transform& b = *body.body;
  engine::Button& buy =
      UiBuild::Button("BuyButton", b, UiBuild::kBottom, {0, 190}, {360, 100}, "button_green");
  // AdWatch and MoneyBuy cover the same 350 x 90 area of the one buy button, and their labels
  // would be drawn over each other if both were active. UnlockSkinPopup::Prepare turns one on and
  // the other off, by the skin's price.
  engine::GameObject& adWatch =
      UiBuild::Rect("AdWatch", buy.transform(), UiBuild::kCentre, {0, 0}, {350, 90}).gameObject();
  UiBuild::Label("Label", adWatch.transform(), UiBuild::kCentre, {-50, 0}, {240, 80}, "Watch ad", 32);
  engine::Text& counter =
      UiBuild::Label("AdAmount", adWatch.transform(), UiBuild::kCentre, {120, 0}, {110, 80}, "", 32);
  engine::GameObject& moneyBuy =
      UiBuild::Rect("MoneyBuy", buy.transform(), UiBuild::kCentre, {0, 0}, {350, 90}).gameObject();
  UiBuild::Label("Label", moneyBuy.transform(), UiBuild::kCentre, {-60, 0}, {220, 80}, "Ad + coins",
                 30);
  engine::Text& price =
      UiBuild::Label("Price", moneyBuy.transform(), UiBuild::kCentre, {110, 0}, {130, 80}, "", 32);
  // Both groups are handed over as game objects, since the popup switches them as a whole.
  // m_moneyController is left to the caller; a priced skin is not unlocked without it.
  return body.root->AddComponentWith<UnlockSkinPopup>([&](UnlockSkinPopup& p) {
    body.frame.Wire(p);
    p.m_image = engine::Ref<engine::Image>(body.icon);
    p.m_name = engine::Ref<engine::Text>(body.name);
    p.m_textAnim = engine::Ref<engine::AnimatedText>(body.nameAnimation);
    p.m_moneyPrice = engine::Ref<engine::Text>(&price);
    p.m_adAmount = engine::Ref<engine::Text>(&counter);
    p.m_buyButton = engine::Ref<engine::Button>(&buy);
    p.m_cancelButton = engine::Ref<engine::Button>(body.cancel);
    p.m_adWatch = engine::Ref<engine::GameObject>(&adWatch);
    p.m_moneyBuy = engine::Ref<engine::GameObject>(&moneyBuy);
  });
}

UnlockWingPopup& BuildUnlockWingPopup(engine::Transform& canvas) {
  const Body body = BuildBody(canvas, "UnlockWingPopup", "New wings", true);
  engine::Transform& b = *body.body;
  engine::Button& buy =
      UiBuild::Button("BuyButton", b, UiBuild::kBottom, {0, 190}, {360, 100}, "button_blue");
  UiBuild::Label("Label", buy.transform(), UiBuild::kCentre, {-60, 0}, {220, 80}, "Buy (gems)", 30);
  engine::Text& price =
      UiBuild::Label("Price", buy.transform(), UiBuild::kCentre, {110, 0}, {130, 80}, "", 32);
  // m_gemMoneyController is left to the caller, and Buy logs an error and sells nothing while it
  // is unset.
  return body.root->AddComponentWith<UnlockWingPopup>([&](UnlockWingPopup& p) {
    body.frame.Wire(p);
    p.m_wingImage = engine::Ref<engine::Image>(body.icon);
    p.m_wingName = engine::Ref<engine::Text>(body.name);
    p.m_textAnim = engine::Ref<engine::AnimatedText>(body.nameAnimation);
    p.m_wingPrice = engine::Ref<engine::Text>(&price);
    p.m_buyButton = engine::Ref<engine::Button>(&buy);
    p.m_cancelButton = engine::Ref<engine::Button>(body.cancel);
  });
}

StandInPopup& BuildStandInPopup(engine::Transform& canvas, std::string_view name,
                                std::string_view title, std::string_view text) {
  // Passing false leaves out the item parts, so the frame's own wiring is enough for this popup.
  const Body body = BuildBody(canvas, name, title, false);
  UiBuild::Label("Text", *body.body, UiBuild::kCentre, {0, 0}, {540, 200}, text, 34);
  return body.root->AddComponentWith<StandInPopup>([&](StandInPopup& p) { body.frame.Wire(p); });
}

}  // namespace idle
