/*
 * Builds the player's gear set, the tool bar and the action button, and fills the bar when the
 * round sets it up. BuildTsunamiGears hands the bar two builder functions: one makes a bar button,
 * the other, wrapped in a prefab, makes the slap gear's object. LoadFromRegistry then adds the
 * slap gear to the bar, and OnToolItemAdded names the buttons of brainrot gears. A press on the
 * action button goes straight to the gear controller's GearAction.
 */
#include "games/tsunami/tsunami_tool_bar.h"

#include "brainrot/entity/brainrot.h"
#include "brainrot/entity/brainrot_gear.h"
#include "brainrot/slap/slap_gear.h"
#include "brainrot/slap/slap_hitbox.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "frame/popup/ui_build.h"
#include "games/tsunami/tsunami_look.h"
#include "template/gear/cubra_ui_tool_item.h"
#include "template/gear/gear_slot.h"

namespace tsunami {

namespace {

using frame::UiBuild;

// One bar button: its icon (drawn as a coloured square), a selection frame,
// the ad mark, the cooldown fill and a label.
void BuildToolButton(engine::GameObject& go) {
  // The bar's layout group does not size its children, so the button must set its own 70 by 70
  // size here.
  engine::RectTransform& rect = engine::RectTransform::Require(go);
  rect.SetSizeDelta({70.0f, 70.0f});
  engine::Transform& t = go.transform();
  engine::Image& selected = UiBuild::Image("Selected", t, UiBuild::kCentre, {0, 0}, {70, 70}, "",
                                           engine::Color{1.0f, 0.9f, 0.2f, 1.0f});
  // The frame is as large as the button, so it must not take the raycasts meant for the button.
  selected.SetRaycastTarget(false);
  engine::Image& icon = go.AddComponent<engine::Image>();
  icon.SetColor({0.25f, 0.25f, 0.4f, 0.95f});
  engine::Button& button = go.AddComponent<engine::Button>();
  engine::RectTransform& mark = UiBuild::Rect("Ad", t, UiBuild::kTopRight, {-10, -10}, {20, 20});
  mark.gameObject().AddComponent<engine::Image>().SetColor({1.0f, 0.6f, 0.1f, 1.0f});
  // At 64 units in a 70 unit button, the fill leaves a rim of 3 on each side uncovered while the
  // cooldown is drawn.
  engine::Image& fill = UiBuild::Image("Cooldown", t, UiBuild::kCentre, {0, 0}, {64, 64}, "",
                                       engine::Color{0.0f, 0.0f, 0.0f, 0.5f});
  fill.SetType(engine::Image::Type::Filled);
  fill.SetFillMethod(engine::Image::FillMethod::Vertical);
  fill.SetRaycastTarget(false);
  engine::Text& label = UiBuild::Label("Label", t, UiBuild::kCentre, {0, 0}, {64, 64}, "", 16);
  // The item is added last because it points at the parts made above.
  go.AddComponentWith<tmpl::Cubra_UIToolItem>([&](tmpl::Cubra_UIToolItem& item) {
    item.clickButton = &button;
    item.icon = &icon;
    item.adsImage = &mark.gameObject();
    item.cooldown = &fill;
    item.capacityText = &label;
    item.m_selectedImage = &selected;
  });
}

void BuildSlapGear(engine::GameObject& go) {
  // The box reaches from z 0 to z 2 in front of the gear (centre 1, depth 2), 0.8 to either side
  // and 1 up and down. It starts disabled, so it detects nothing until something enables it.
  auto& trigger = go.AddComponentWith<engine::BoxCollider>([](engine::BoxCollider& b) {
    b.SetSize(engine::Vec3(1.6f, 2.0f, 2.0f));
    b.SetCenter(engine::Vec3(0.0f, 0.0f, 1.0f));
    b.SetTrigger(true);
    b.SetEnabled(false);
  });
  auto& hitbox = go.AddComponentWith<brainrot::SlapHitbox>(
      [&](brainrot::SlapHitbox& h) { h.Hitbox = &trigger; });
  // The glove is a child of the gear's object, so it moves with the gear; the gear gets it as its
  // equip graphic.
  engine::GameObject& hand = go.runtime().CreateGameObject("Glove", &go.transform());
  hand.transform().SetLocalPosition(engine::Vec3(0.5f, 1.0f, 0.4f));
  hand.transform().SetLocalScale(engine::Vec3(0.35f));
  PaintCube(hand, engine::Color{0.9f, 0.2f, 0.2f, 1.0f});
  go.AddComponentWith<brainrot::SlapGear>([&](brainrot::SlapGear& g) {
    g.EquipSlot = tmpl::CubraSlotType::HAND_RIGHT;
    g.m_hitbox = &hitbox;
    g.m_equipGraphic = &hand;
  });
}

}  // namespace

TsunamiGears BuildTsunamiGears(engine::Runtime& runtime, engine::GameObject& character,
                               engine::Canvas& canvas) {
  TsunamiGears out;
  out.gearsObject = &runtime.CreateGameObject("Gears", &character.transform());
  // Both slots are in place under the gears object before the controller is added to that object,
  // so the controller never exists without them. Keep this order.
  for (tmpl::CubraSlotType type : {tmpl::CubraSlotType::HAND_RIGHT, tmpl::CubraSlotType::BODY}) {
    runtime.CreateGameObject("Slot", &out.gearsObject->transform())
        .AddComponentWith<tmpl::GearSlot>([type](tmpl::GearSlot& s) { s.SlotType = type; });
  }
  out.controller = &out.gearsObject->AddComponent<tmpl::GearController>();

  engine::RectTransform& row =
      UiBuild::Rect("ToolBar", canvas.transform(), UiBuild::kBottom, {0, 150}, {700, 80});
  // The group spaces the buttons and centres them but leaves their size alone. Five buttons, for
  // instance, take 5 * 70 + 4 * 6 = 374 of the row's 700 units.
  auto& layout = row.gameObject().AddComponent<engine::HorizontalLayoutGroup>();
  layout.SetSpacing(6.0f);
  layout.SetChildAlignment(engine::TextAnchor::MiddleCenter);
  layout.SetChildControlWidth(false);
  layout.SetChildControlHeight(false);
  layout.SetChildForceExpandWidth(false);
  layout.SetChildForceExpandHeight(false);
  out.action = &UiBuild::Button("SlapButton", canvas.transform(), UiBuild::kBottom, {210, 720},
                                {190, 100}, "button_close", "Slap!");
  // The button starts hidden; the bar receives it below as its interactButton.
  out.action->gameObject().SetActive(false);
  // The click handler lives on after this function returns, so it captures a copy of the pointer
  // and not the local out.
  tmpl::GearController* controller = out.controller;
  out.action->onClick().Subscribe([controller] {
    if (controller) controller->GearAction();
  });
  // The gear data is shared: the returned struct and the bar both hold it, so it lives as long as
  // either of them does.
  out.slap = std::make_shared<tmpl::GearToolData>();
  out.slap->m_name = "Slap";
  out.slap->m_icon = "icon_slap";
  out.slap->m_gearTemplate = std::make_shared<const engine::Prefab>(BuildSlapGear);
  out.bar = &row.gameObject().AddComponentWith<TB_ToolBar>([&](TB_ToolBar& b) {
    b.m_slapGear = out.slap;
    b.GearUIButton = BuildToolButton;
    b.GearUIButtonContainer = &row.gameObject();
    b.m_gearController = controller;
    b.interactButton = &out.action->gameObject();
  });
  return out;
}

// For gear that is not a BrainrotGear the cast gives null, and the label stays as it was. The same
// holds for a brainrot without Data.
void TB_ToolBar::OnToolItemAdded(tmpl::Cubra_UIToolItem& item) {
  auto* gear = dynamic_cast<brainrot::BrainrotGear*>(item.gear());
  const brainrot::Brainrot* b = gear ? gear->brainrot() : nullptr;
  if (b && b->Data) item.SetLabel(b->Data->Name);
}

// The base set-up runs first and the slap gear is added after it. With no m_slapGear set, the bar
// gets the base set-up alone.
void TB_ToolBar::LoadFromRegistry() {
  CubraToolBar::LoadFromRegistry();
  if (m_slapGear) AddGear(*m_slapGear, -1, false, -1.0f, "Slap");
}

}  // namespace tsunami
