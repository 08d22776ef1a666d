// The 67 popups and HUD widgets of the popup kit (games/g67/ui/), placed in
// the scene: the dollar and cup counters, the health bar, the two rewarded
// boost buttons, the free-reward countdown and bar with its zone, the
// minimap, the rebirth, stats and key popups with their HUD buttons, the
// upgrade shop with its zone, the world popup with a zone in each lobby,
// and the three advertisement offers (free cash when an upgrade is not
// affordable, the speed gear, the VIP gate) with the gear offer's stand.

#include <string>

#include "frame/hub/open_settings_button.h"
#include "frame/popup/ui_build.h"
#include "frame/settings/game_settings.h"
#include "idle/unlock/skin_zone_manager.h"
#include "idle/unlock/unlock_popup_layout.h"
#include "idle/unlock/unlock_skin_popup.h"
#include "idle/zones/skin_unlock_zone.h"
#include "frame/popup/ui_controller.h"
#include "games/g67/g67_character_speed.h"
#include "games/g67/g67_dollars_manager.h"
#include "games/g67/g67_revice_popup.h"
#include "games/g67/g67_world.h"
#include "games/g67/scene/g67_scene_build.h"
#include "games/g67/ui/g67_ads_popup.h"
#include "games/g67/ui/g67_free_reward.h"
#include "games/g67/ui/g67_hud_build.h"
#include "games/g67/ui/g67_mini_map.h"
#include "games/g67/ui/g67_popup_zones.h"
#include "games/g67/ui/g67_rebirth_ui.h"
#include "games/g67/ui/g67_shop_dollar_ui.h"
#include "games/g67/ui/g67_ui_stats.h"
#include "games/g67/ui/g67_world_ui.h"

namespace g67::scene {

using frame::UiBuild;

namespace {

constexpr engine::Color kShop{0.2f, 0.75f, 0.95f, 1.0f};
constexpr engine::Color kWorld{0.4f, 0.5f, 1.0f, 1.0f};
constexpr engine::Color kFree{0.3f, 1.0f, 0.5f, 1.0f};
constexpr engine::Color kOffer{1.0f, 0.5f, 0.9f, 1.0f};
constexpr engine::Color kSkin{0.7f, 0.4f, 1.0f, 1.0f};
// What the free-cash offer pays (it opens when an upgrade is not affordable).
constexpr int kOfferCash = 1000;

// A walk-in zone on a trigger with a flat pad and a label.
template <typename Zone>
Zone& ZoneAt(G67_SceneBuild& build, const std::string& name, const engine::Vec3& at, const engine::Vec3& size,
             const engine::Color& color, const std::string& label) {
  engine::GameObject& go = Trigger(build.runtime, name, at, size);
  Box(build.runtime, "Pad", {0.0f, -at.y + 0.03f, 0.0f}, {size.x, 0.04f, size.z}, color, false, &go.transform());
  Label(build.runtime, label, {0.0f, 2.0f, 0.0f}, color, &go.transform());
  return go.AddComponent<Zone>();
}

void HudButton(engine::Transform& hud, const std::string& name, engine::Vec2 pos, std::string_view label,
               frame::BaseUI& popup) {
  engine::Button& button = UiBuild::Button(name, hud, {1.0f, 0.5f}, pos, {150, 70}, "button_green", label);
  const engine::Ref<frame::BaseUI> target(&popup);
  button.onClick().Subscribe([target] {
    if (frame::BaseUI* p = target.Get()) p->Show();
  });
}

// The skin stands (placed and filled by the level set-up) and their popup,
// on the global skin controller; a hub started without a skin list gets
// the level's.
void BuildSkinStands(G67_SceneBuild& build) {
  engine::Runtime& runtime = build.runtime;
  frame::SkinController& skins = frame::GameSettings::CubraSkinController;
  if (!skins.skinData && build.skins) {
    skins.skinData = build.skins;
    skins.InitSkins();
  }
  idle::UnlockSkinPopup& popup = idle::BuildUnlockSkinPopup(*build.popups);
  popup.SetSkinController(&skins);
  engine::GameObject& root = runtime.CreateGameObject("SkinStands");
  for (std::size_t i = 0; i < build.level.skinStands.size(); ++i) {
    engine::GameObject& go = Trigger(runtime, "SkinStand" + std::to_string(i), build.level.skinStands[i],
                                     {2.0f, 2.0f, 2.0f}, &root.transform());
    Box(runtime, "Pedestal", {0.0f, -0.9f, 0.0f}, {1.8f, 0.2f, 1.8f}, kSkin, false, &go.transform());
    engine::GameObject& look = Box(runtime, "Item", {0.0f, 0.4f, 0.0f}, {0.8f, 0.8f, 0.8f}, kSkin, false,
                                   &go.transform());
    Label(runtime, "SKIN", {0.0f, 1.6f, 0.0f}, kSkin, &go.transform());
    std::vector<engine::Ref<engine::GameObject>> rings;
    for (int tier = 0; tier < 3; ++tier) {
      engine::GameObject& ring = runtime.CreateGameObject("Ring" + std::to_string(tier), &go.transform());
      ring.SetActive(false);
      rings.emplace_back(&ring);
    }
    go.AddComponentWith<idle::SkinUnlockZone>([&](idle::SkinUnlockZone& z) {
      z.m_subRenderers = {engine::Ref<engine::Renderer>(look.GetComponent<engine::MeshRenderer>())};
      z.m_ringParticles = rings;
    });
  }
  build.skinStands = &root.AddComponentWith<idle::SkinZoneManager>(
      [&](idle::SkinZoneManager& m) { m.m_skinPopup = engine::Ref<idle::UnlockSkinPopup>(&popup); });
  build.skinStands->SetSkinController(&skins);
  build.skinPopup = &popup;
}

}  // namespace

void BuildScreens(G67_SceneBuild& build) {
  engine::Transform& hud = *build.hud;
  engine::Transform& popups = *build.popups;
  BuildG67DollarCounter(hud);
  BuildG67HealthBar(hud);
  const G67_RewardButtons rewards = BuildG67RewardButtons(hud);
  if (build.speed) build.speed->_cooldownUI = engine::Ref<G67_SpeedBoostButton>(rewards.speed);
  BuildG67FreeCountdown(hud);
  BuildG67FreeRewardBar(hud);
  build.minimap = &BuildG67MiniMap(hud);
  for (engine::GameObject* bot : build.bots) build.minimap->_bots.emplace_back(bot);
  if (!build.routeStarts.empty()) build.minimap->SetRoute(build.routeStarts.front(), build.routeEnds.front());

  G67_ADsPopup& cashOffer = BuildG67AdsPopup(popups);
  G67_ADsPopup& gearOffer = BuildG67AdsPopup(popups);
  gearOffer.gameObject().SetName("GearOfferPopup");
  G67_ADsPopup& vipOffer = BuildG67AdsPopup(popups);
  vipOffer.gameObject().SetName("VipOfferPopup");
  build.gearOffer = &gearOffer;
  build.vipOffer = &vipOffer;
  if (G67_DollarsManager* wallet = build.wallet) {
    wallet->_adsPopup = engine::Ref<frame::BaseUI>(&cashOffer);
    wallet->_cooldownCash = engine::Ref<G67_DoubleCashButton>(rewards.cash);
    const engine::Ref<G67_DollarsManager> w(wallet);
    const engine::Ref<G67_ADsPopup> offer(&cashOffer);
    if (frame::ButtonEffectLogic* b = cashOffer.buttonReward.Get()) {
      b->onClick().Subscribe([w, offer] {
        if (G67_DollarsManager* m = w.Get()) m->RewardCashForADs(kOfferCash);
        if (G67_ADsPopup* p = offer.Get()) p->Hide();
      });
    }
  }

  G67_RebirthUI& rebirth = BuildG67RebirthPopup(popups);
  G67_UiStats& stats = BuildG67StatsPopup(popups);
  G67_UIKey& key = BuildG67KeyPopup(popups);
  HudButton(hud, "RebirthOpenButton", {-90, 220}, "Rebirth", rebirth);
  HudButton(hud, "StatsOpenButton", {-90, 135}, "Stats", stats);
  HudButton(hud, "KeyOpenButton", {-90, 50}, "Keys", key);
  // The hub's settings popup, and through it the way home.
  UiBuild::Button("SettingsButton", hud, {1.0f, 0.5f}, {-90, 305}, {150, 70}, "button_green", "Settings")
      .gameObject()
      .AddComponent<frame::OpenSettingsButton>();
  BuildG67Wiggle(*hud.Find("RebirthOpenButton"));

  G67_ShopDollarUI& shop = BuildG67ShopPopup(popups);
  build.shopUi = &shop;
  build.shopZone = &ZoneAt<G67_ShopZone>(build, "ShopZone", build.level.shopZone, {6.0f, 2.0f, 4.0f}, kShop, "SHOP");
  build.shopZone->_ui = engine::Ref<G67_ShopDollarUI>(&shop);
  build.shop = &build.shopZone->gameObject();

  G67_WorldUI& world = BuildG67WorldPopup(popups);
  // The world, not its instance: that is set when the scene's objects awake,
  // after this build.
  if (G67_World* w = build.world) {
    w->_buttonmap1 = world._buttonmap1;
    w->_buttonmap2 = world._buttonmap2;
  }
  for (std::size_t m = 0; m < build.level.maps.size(); ++m) {
    auto& zone = ZoneAt<G67_WorldZone>(build, "WorldZone" + std::to_string(m + 1), build.level.maps[m].worldZone,
                                       {3.0f, 2.0f, 3.0f}, kWorld, "WORLDS");
    zone._uiworld = engine::Ref<G67_WorldUI>(&world);
  }
  ZoneAt<G67_FreeRewardZone>(build, "FreeRewardZone", build.level.freeRewardZone, {3.0f, 2.0f, 3.0f}, kFree,
                             "FREE REWARD");
  auto& gearStand = ZoneAt<G67_AdsPopupTrigger>(build, "SpeedGearOffer", build.level.speedGearOffer,
                                                {2.5f, 2.0f, 2.5f}, kOffer, "SPEED GEAR");
  gearStand._adsPopup = engine::Ref<G67_ADsPopup>(&gearOffer);

  // The registry takes one popup of a type; the gear and VIP offers are
  // initialised by hand.
  popups.gameObject().AddComponentWith<frame::UIController>([&](frame::UIController& c) {
    for (frame::BaseUI* ui : std::initializer_list<frame::BaseUI*>{
             build.revive, &cashOffer, &rebirth, &stats, &key, &shop, &world}) {
      c.uis.emplace_back(ui);
    }
  });
  gearOffer.Init();
  vipOffer.Init();
  BuildSkinStands(build);
  if (build.skinPopup) build.skinPopup->Init();
}

}  // namespace g67::scene
