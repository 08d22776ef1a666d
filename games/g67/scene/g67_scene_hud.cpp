// The 67 screens that exist without the popup kit: the HUD and popup
// canvases, the notice columns and the tutorial's hint line, the revive
// popup, the on-screen controls (joystick, jump; the course's crouch and
// jetpack buttons are hidden, the 67 player has neither), the gear bar with
// its action button, the shield button and the controls help.

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "frame/popup/ui_build.h"
#include "frame/ui_effects/button_effect_logic.h"
#include "games/g67/g67_character_heal.h"
#include "games/g67/g67_notify_manager.h"
#include "games/g67/g67_revice_popup.h"
#include "games/g67/g67_shield.h"
#include "games/g67/scene/g67_scene_build.h"
#include "template/gear/cubra_ui_tool_item.h"
#include "template/gear/gear_controller.h"

namespace g67::scene {

namespace {

// Builds the screen-space side of the level: canvases stacked by sorting order, the notice lines,
// the revive popup, the gear bar and the shield button. BuildHud has to run first, as it creates
// build.hud, to which BuildGearBar and BuildShieldButton attach their widgets. It in turn needs
// the player from BuildPlayer, since it dereferences the player's brain for the on-screen
// controls. Widgets are created before the component that drives them, which then receives
// references to them.
constexpr int kHudSortingOrder = 4;     // under the controls (5)
constexpr int kPopupSortingOrder = 20;  // over them
// Higher than the popups, so a notice stays readable while one is open.
constexpr int kNoticeSortingOrder = 30;

// Makes an empty, inactive line, so nothing shows until it is given a text and switched on. The y
// is taken from the top of the canvas: the more negative, the lower the line.
engine::Text& NoticeLine(engine::Transform& canvas, const std::string& name, float y, float fontSize) {
  engine::Text& t = frame::UiBuild::Label(name, canvas, frame::UiBuild::kTop, {0.0f, y}, {680.0f, 56.0f}, "",
                                          fontSize);
  t.gameObject().AddComponent<engine::CanvasGroup>();
  t.gameObject().SetActive(false);
  return t;
}

// One gear bar button: its icon, selection frame, advertisement mark,
// cooldown fill and label.
void GearButton(engine::GameObject& go) {
  engine::RectTransform& rect = engine::RectTransform::Require(go);
  rect.SetSizeDelta({80.0f, 80.0f});
  auto& icon = go.AddComponent<engine::Image>();
  icon.SetColor(engine::Color{0.9f, 0.9f, 0.95f, 1.0f});
  auto& button = go.AddComponent<engine::Button>();
  // Ten units larger than the button, so it sticks out by five on each side as a border.
  engine::Image& frameImage =
      frame::UiBuild::Image("Selected", go.transform(), frame::UiBuild::kCentre, {0.0f, 0.0f}, {90.0f, 90.0f}, "",
                            engine::Color{1.0f, 0.85f, 0.1f, 0.6f});
  // The frame and the cooldown fill lie over the button; neither takes raycasts, so that a tap on
  // them still reaches the button.
  frameImage.SetRaycastTarget(false);
  // The game object is kept rather than the text, because adsImage refers to the mark as a whole.
  engine::GameObject& mark = frame::UiBuild::Label("Ad", go.transform(), {1.0f, 1.0f}, {-14.0f, -14.0f},
                                                   {30.0f, 30.0f}, "AD", 18.0f)
                                 .gameObject();
  engine::Image& fill = frame::UiBuild::Image("Cooldown", go.transform(), frame::UiBuild::kCentre, {0.0f, 0.0f},
                                              {80.0f, 80.0f}, "", engine::Color{0.0f, 0.0f, 0.0f, 0.5f});
  fill.SetRaycastTarget(false);
  engine::Text& label = frame::UiBuild::Label("Label", go.transform(), frame::UiBuild::kBottom, {0.0f, 12.0f},
                                              {80.0f, 24.0f}, "", 18.0f);
  // Added last, as it needs references to all the widgets made above.
  go.AddComponentWith<tmpl::Cubra_UIToolItem>([&](tmpl::Cubra_UIToolItem& item) {
    item.clickButton = engine::Ref<engine::Button>(&button);
    item.icon = engine::Ref<engine::Image>(&icon);
    item.m_selectedImage = engine::Ref<engine::Image>(&frameImage);
    item.adsImage = engine::Ref<engine::GameObject>(&mark);
    item.cooldown = engine::Ref<engine::Image>(&fill);
    item.capacityText = engine::Ref<engine::Text>(&label);
  });
}

}  // namespace

// The gear bar of the HUD (the items component adds its gears).
tmpl::CubraToolBar& BuildGearBar(G67_SceneBuild& build, engine::GameObject*& actionButton) {
  engine::Runtime& runtime = build.runtime;
  // The row starts empty and the bar fills it. Six buttons of 80 with gaps of 12 take 540 of its
  // 620 units; a seventh would need 632.
  engine::RectTransform& row =
      frame::UiBuild::Rect("GearButtons", *build.hud, frame::UiBuild::kTop, {0.0f, -70.0f}, {620.0f, 84.0f});
  auto& layout = row.gameObject().AddComponent<engine::HorizontalLayoutGroup>();
  layout.SetSpacing(12.0f);
  layout.SetChildAlignment(engine::TextAnchor::MiddleCenter);
  engine::Button& slap = frame::UiBuild::Button("SlapButton", *build.hud, {1.0f, 0.0f}, {-150.0f, 420.0f},
                                                {190.0f, 110.0f}, "button_red", "Slap");
  // Copied into a local so that the handler captures the controller pointer itself and not the
  // build structure, which need not live as long as the button. With no controller a press does
  // nothing.
  tmpl::GearController* gears = build.gears;
  slap.onClick().Subscribe([gears] {
    if (gears) gears->GearAction();
  });
  actionButton = &slap.gameObject();
  return runtime.CreateGameObject("GearBar").AddComponentWith<tmpl::CubraToolBar>([&](tmpl::CubraToolBar& bar) {
    // The function is handed over, not called: the bar runs it on a button object whenever it
    // needs one dressed.
    bar.GearUIButton = &GearButton;
    bar.GearUIButtonContainer = engine::Ref<engine::GameObject>(&row.gameObject());
    bar.m_gearController = engine::Ref<tmpl::GearController>(build.gears);
    // The same object that goes out through actionButton, so the bar and G67_ItemsAds act on one
    // button and see each other's changes to it.
    bar.interactButton = engine::Ref<engine::GameObject>(&slap.gameObject());
  });
}

G67_Shield& BuildShieldButton(G67_SceneBuild& build) {
  engine::RectTransform& rect = engine::CreateUiObject("ShieldButton", build.hud);
  engine::GameObject& go = rect.gameObject();
  // Both anchors sit on the bottom left corner, so the button keeps the size given below and does
  // not stretch with the screen.
  rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
  rect.SetAnchoredPosition({190.0f, 420.0f});
  rect.SetSizeDelta({190.0f, 90.0f});
  auto& image = go.AddComponent<engine::Image>();
  image.SetColor(engine::Color{0.3f, 0.6f, 1.0f, 1.0f});
  auto& button = go.AddComponent<frame::ButtonEffectLogic>();
  button.hasEffect = true;
  button.hasSound = true;
  engine::Image& fill = frame::UiBuild::Image("ShieldFill", go.transform(), frame::UiBuild::kCentre, {0.0f, 0.0f},
                                              {190.0f, 90.0f}, "", engine::Color{1.0f, 1.0f, 1.0f, 0.35f});
  // The fill covers the entire button and would otherwise swallow its taps. It starts at zero,
  // that is, with nothing drawn.
  fill.SetRaycastTarget(false);
  fill.SetFillAmount(0.0f);
  frame::UiBuild::Label("Label", go.transform(), frame::UiBuild::kCentre, {0.0f, 0.0f}, {190.0f, 90.0f},
                        "Shield (AD)", 30.0f);
  return go.AddComponentWith<G67_Shield>([&](G67_Shield& s) {
    s.btnShield = engine::Ref<frame::ButtonEffectLogic>(&button);
    s.shieldFiller = engine::Ref<engine::Image>(&fill);
  });
}

void BuildHud(G67_SceneBuild& build) {
  engine::Runtime& runtime = build.runtime;
  build.controls = tmpl::BuildCourseControls(runtime, *build.player.playerBrain);
  // Either button may be missing. They are switched off rather than destroyed, so the pointers in
  // build.controls stay usable.
  if (build.controls.crouch) build.controls.crouch->gameObject().SetActive(false);
  if (build.controls.jetpack) build.controls.jetpack->gameObject().SetActive(false);
  // Stored for the later builders, which dereference build.hud without a check.
  build.hud = &frame::UiBuild::Canvas("Hud", nullptr, kHudSortingOrder).transform();
  build.popups = &frame::UiBuild::Canvas("Popups", nullptr, kPopupSortingOrder).transform();

  engine::Transform& notices = frame::UiBuild::Canvas("Notices", nullptr, kNoticeSortingOrder).transform();
  std::vector<engine::Text*> top;
  std::vector<engine::Text*> centre;
  // The rows lie at -170, -222 and -274. The centre rows follow at -560 and -624, and the tutorial
  // hint at -440 falls between the two groups. A further top row would come at -326, still clear
  // of the hint.
  for (int i = 0; i < 3; ++i) top.push_back(&NoticeLine(notices, "Top" + std::to_string(i), -170.0f - 52.0f * i, 34.0f));
  for (int i = 0; i < 2; ++i) {
    centre.push_back(&NoticeLine(notices, "Centre" + std::to_string(i), -560.0f - 64.0f * i, 48.0f));
  }
  engine::Text& hint = NoticeLine(notices, "TutorialHint", -440.0f, 40.0f);
  // The lines go in from the highest to the lowest, so a list index is also the row on the screen.
  build.notify = &runtime.CreateGameObject("Notices").AddComponentWith<G67_NotifyManager>([&](G67_NotifyManager& n) {
    for (engine::Text* t : top) n._notifiesTop.emplace_back(t);
    for (engine::Text* t : centre) n._notifiesCenter.emplace_back(t);
    n._tutorText = engine::Ref<engine::Text>(&hint);
  });

  build.revive = &BuildG67RevicePopup(*build.popups);
  // Closes a link that BuildPlayer leaves open: the health component is created there, before the
  // popup exists. Without a health component the popup is still built but has no user here.
  if (build.heal) build.heal->_revicePopup = engine::Ref<G67_RevicePopup>(build.revive);

  frame::UiBuild::Label("Help", *build.hud, {0.0f, 0.0f}, {190.0f, 40.0f}, {360.0f, 40.0f},
                        "WASD / stick: run   Space: jump", 22.0f);
}

}  // namespace g67::scene
