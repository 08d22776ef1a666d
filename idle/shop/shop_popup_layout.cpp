#include "idle/shop/shop_popup_layout.h"

#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/ui/animated_text.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "frame/popup/popup_frame.h"
#include "frame/popup/ui_build.h"

namespace idle {
namespace {

using frame::UiBuild;

template <typename Popup>
Popup& BuildShop(engine::Transform& canvas, const std::string& name, std::string_view title) {
  const frame::PopupFrame f = frame::BuildPopupFrame(canvas, name, {.size = {660, 1040}, .title = title});
  engine::RectTransform& root = *f.root;
  engine::Transform& b = *f.body;

  engine::Image& preview = UiBuild::Image("Preview", b, UiBuild::kTop, {0, -190}, {180, 180}, "",
                                          engine::Color{0.5f, 0.7f, 0.9f, 1.0f});
  engine::Text& itemName =
      UiBuild::Label("Name", b, UiBuild::kTop, {0, -310}, {600, 50}, "", 36);
  itemName.gameObject().AddComponentWith<engine::AnimatedText>([](engine::AnimatedText&) {});
  engine::Text& price = UiBuild::Label("Price", b, UiBuild::kTop, {0, -360}, {600, 40}, "", 30);

  engine::Button& select = UiBuild::Button("SelectButton", b, UiBuild::kTop, {0, -430},
                                           {360, 90}, "button_green");
  engine::Transform& s = select.transform();
  engine::GameObject& selected =
      UiBuild::Label("Selected", s, UiBuild::kCentre, {0, 0}, {340, 80}, "Equipped", 34)
          .gameObject();
  engine::GameObject& equip =
      UiBuild::Label("Select", s, UiBuild::kCentre, {0, 0}, {340, 80}, "Equip", 34).gameObject();
  engine::GameObject& purchase = UiBuild::Rect("Purchase", s, UiBuild::kCentre, {0, 0}, {340, 80})
                                     .gameObject();
  engine::GameObject& moneyBuy =
      UiBuild::Label("MoneyBuy", purchase.transform(), UiBuild::kCentre, {0, 0}, {340, 80},
                     "Buy (coins + ad)", 30)
          .gameObject();
  engine::GameObject& adWatch =
      UiBuild::Rect("AdWatch", purchase.transform(), UiBuild::kCentre, {0, 0}, {340, 80})
          .gameObject();
  UiBuild::Label("AdLabel", adWatch.transform(), UiBuild::kCentre, {-50, 0}, {220, 80},
                 "Watch ad", 30);
  engine::Text& adAmount = UiBuild::Label("AdAmount", adWatch.transform(), UiBuild::kCentre,
                                          {110, 0}, {100, 80}, "", 30);

  engine::RectTransform& content =
      UiBuild::Rect("Content", b, UiBuild::kBottom, {0, 270}, {620, 500});
  auto& grid = content.gameObject().AddComponent<engine::GridLayoutGroup>();
  grid.SetCellSize({140, 140});
  grid.SetSpacing({10, 10});
  grid.SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
  grid.SetConstraintCount(4);

  return root.gameObject().AddComponentWith<Popup>([&](Popup& p) {
    f.Wire(p);
    p.m_previewImage = engine::Ref<engine::Image>(&preview);
    p.m_contentTransform = engine::Ref<engine::GameObject>(&content.gameObject());
    p.m_name = engine::Ref<engine::Text>(&itemName);
    p.m_price = engine::Ref<engine::Text>(&price);
    p.m_buttonTemplate = &BuildShopItemButton;
    p.m_selectButton = engine::Ref<engine::Button>(&select);
    p.m_selectedGraphic = engine::Ref<engine::GameObject>(&selected);
    p.m_selectGraphic = engine::Ref<engine::GameObject>(&equip);
    p.m_purchaseGraphic = engine::Ref<engine::GameObject>(&purchase);
    p.m_moneyBuy = engine::Ref<engine::GameObject>(&moneyBuy);
    p.m_adWatch = engine::Ref<engine::GameObject>(&adWatch);
    p.m_adAmount = engine::Ref<engine::Text>(&adAmount);
  });
}

}  // namespace

void BuildShopItemButton(engine::GameObject& go) {
  engine::RectTransform::Require(go).SetSizeDelta({140, 140});
  engine::Image& back = go.AddComponent<engine::Image>();
  back.SetColor(engine::Color{0.3f, 0.32f, 0.45f, 1.0f});
  engine::Button& button = go.AddComponent<engine::Button>();
  engine::Image& icon = UiBuild::Image("Icon", go.transform(), UiBuild::kCentre, {0, -6},
                                       {96, 96}, "", engine::Color{0.8f, 0.8f, 0.8f, 1.0f});
  icon.SetRaycastTarget(false);
  engine::Text& label =
      UiBuild::Label("Name", go.transform(), UiBuild::kTop, {0, -16}, {136, 30}, "", 20);
  engine::GameObject& lock =
      UiBuild::Label("Locked", go.transform(), UiBuild::kBottom, {0, 20}, {130, 36}, "Locked", 24)
          .gameObject();
  go.AddComponentWith<ShopItemButton>([&](ShopItemButton& b) {
    b.m_selectButton = engine::Ref<engine::Button>(&button);
    b.m_displayImage = engine::Ref<engine::Image>(&icon);
    b.m_lockedGraphics = engine::Ref<engine::GameObject>(&lock);
    b.m_label = engine::Ref<engine::Text>(&label);
  });
}

SkinShopListDisplayPopup& BuildSkinShopPopup(engine::Transform& canvas) {
  return BuildShop<SkinShopListDisplayPopup>(canvas, "SkinShopPopup", "Skins");
}

WingShopListDisplayPopup& BuildWingShopPopup(engine::Transform& canvas) {
  return BuildShop<WingShopListDisplayPopup>(canvas, "WingShopPopup", "Wings");
}

}  // namespace idle
