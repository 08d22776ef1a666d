/*
 * Puts the skin and wing shops into the hub through a function pointer: registering only stores
 * BuildHomeShops, and nothing is built until the slot is run. The build first makes sure the
 * global skin controller has lists, then creates both popups under one parent and finally the
 * buttons.
 */
#include "idle/shop/home_shops.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "frame/hub/hub_shops_slot.h"
#include "frame/popup/ui_build.h"
#include "frame/settings/game_settings.h"
#include "gameplay/widgets/hub_popup_buttons.h"
#include "idle/looks/skin_controller_binder.h"
#include "idle/progress/idle_assets.h"
#include "idle/shop/scene_initializer.h"
#include "idle/shop/shop_popup_layout.h"

namespace idle {
namespace {

void GiveClimbListsToProfile() {
  frame::SkinController& global = frame::GameSettings::CubraSkinController;
  // One list is enough to leave the controller untouched, which also makes a repeated build keep
  // the lists given the first time.
  if (global.skinData || global.wingData) return;
  const IdleAssets assets = LoadIdleAssets(kClimbAssets);
  global.skinData = assets.skins;
  global.wingData = assets.wings;
  // The lists must be assigned before these calls, which set the controller up from them.
  global.InitSkins();
  global.InitWings();
}

}  // namespace

void RegisterHomeShops() { frame::HubShopsSlot::Build = &BuildHomeShops; }

void BuildHomeShops(engine::Transform& popupCanvas, engine::Transform& homePanel,
                    frame::HomeUIController& hub) {
  using frame::UiBuild;
  GiveClimbListsToProfile();
  engine::RectTransform& shops = UiBuild::Fill("Shops", popupCanvas);
  SkinShopListDisplayPopup& skin = BuildSkinShopPopup(shops.transform());
  WingShopListDisplayPopup& wing = BuildWingShopPopup(shops.transform());
  shops.gameObject().AddComponent<HomeSkinControllerBinder>();
  shops.gameObject().AddComponent<SceneInitializer>();
  // The hub gets plain pointers; the popups belong to the scene under Shops.
  hub.skinPopup = &skin;
  hub.wingPopup = &wing;

  // Below the tiles, at the foot of the home panel.
  engine::Button& skins = UiBuild::Button("SkinsButton", homePanel, UiBuild::kBottom, {-100, 32},
                                          {180, 50}, "button_green", "Skins");
  skins.gameObject().AddComponent<gameplay::SkinButtonGame>();
  engine::Button& wings = UiBuild::Button("WingsButton", homePanel, UiBuild::kBottom, {100, 32},
                                          {180, 50}, "button_green", "Wings");
  wings.gameObject().AddComponent<gameplay::WingButtonGame>();
}

}  // namespace idle
