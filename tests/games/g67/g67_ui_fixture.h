#pragma once
// The 67 lane with the progress parts and the run's screens: the popups
// (rebirth, shop, world, stats, key, advertisement offer) under a popup
// canvas, a shop zone, a world zone and a free-reward zone beside the lane
// (4 x 4 x 4 triggers on the ground at x = -32), the HUD widgets (counters,
// health bar, wiggle, free-reward countdown and bar, the controller of the
// two rewarded buttons of the player and the wallet), and the minimap over
// six bots standing still at x = -38, each 9 units further down the lane
// than the one before. The wave manager holds a `_troll` and releases no
// wave of its own.

#include <vector>

#include "games/g67/g67_bot_heal.h"
#include "games/g67/ui/g67_ads_popup.h"
#include "games/g67/ui/g67_hud_build.h"
#include "games/g67/ui/g67_popup_zones.h"
#include "games/g67/ui/g67_rebirth_ui.h"
#include "games/g67/ui/g67_shop_dollar_ui.h"
#include "games/g67/ui/g67_ui_stats.h"
#include "games/g67/ui/g67_world_ui.h"
#include "tests/games/g67/g67_progress_fixture.h"

namespace g67::testing {

struct Screens {
  G67_RebirthUI* rebirth = nullptr;
  G67_ShopDollarUI* shop = nullptr;
  G67_WorldUI* world = nullptr;
  G67_UiStats* stats = nullptr;
  G67_UIKey* key = nullptr;
  G67_ADsPopup* offer = nullptr;
  G67_ShopZone* shopZone = nullptr;
  G67_WorldZone* worldZone = nullptr;
  G67_FreeRewardZone* freeZone = nullptr;
  G67_AdsPopupTrigger* offerTrigger = nullptr;
  G67_DollarUI* dollars = nullptr;
  G67_HealBarUI* health = nullptr;
  G67_ButtonWiggle* wiggle = nullptr;
  G67_Free999UI* countdown = nullptr;
  G67_ProgressBarUI* bar = nullptr;
  G67_UIController* controller = nullptr;
  G67_MiniMap* minimap = nullptr;
  std::vector<G67_BotHeal*> bots;
};

class G67UiFixture : public G67ProgressFixture {
 protected:
  static constexpr glm::vec3 kShopZone{-32.0f, 1.5f, -20.0f};
  static constexpr glm::vec3 kWorldZone{-32.0f, 1.5f, -10.0f};
  static constexpr glm::vec3 kFreeZone{-32.0f, 1.5f, 0.0f};
  static constexpr glm::vec3 kOfferZone{-32.0f, 1.5f, 10.0f};
  static constexpr glm::vec3 kOutside = kCheckpoint0 + glm::vec3(0.0f, 0.5f, 2.0f);
  static constexpr int kBots = 6;

  Screens BuildScreens() {
    BuildProgress(false, /*slappablePlayer=*/false, {G67_EnemyType::_67, G67_EnemyType::_troll}, /*withManager=*/true);
    lane_.manager->_timeSpawn = 1.0e9f;
    Screens s;
    Build([&] {
      engine::Canvas& popups = frame::UiBuild::Canvas("UiPopups", nullptr, 40);
      s.rebirth = &BuildG67RebirthPopup(popups.transform());
      s.shop = &BuildG67ShopPopup(popups.transform());
      s.world = &BuildG67WorldPopup(popups.transform());
      s.stats = &BuildG67StatsPopup(popups.transform());
      s.key = &BuildG67KeyPopup(popups.transform());
      s.offer = &BuildG67AdsPopup(popups.transform());
      s.shopZone = &Zone<G67_ShopZone>("ShopZone", kShopZone);
      s.shopZone->_ui = engine::Ref<G67_ShopDollarUI>(s.shop);
      s.worldZone = &Zone<G67_WorldZone>("WorldZone", kWorldZone);
      s.worldZone->_uiworld = engine::Ref<G67_WorldUI>(s.world);
      s.freeZone = &Zone<G67_FreeRewardZone>("FreeRewardZone", kFreeZone);
      s.offerTrigger = &Zone<G67_AdsPopupTrigger>("OfferTrigger", kOfferZone);
      s.offerTrigger->_adsPopup = engine::Ref<G67_ADsPopup>(s.offer);
      engine::Canvas& hud = frame::UiBuild::Canvas("UiHud", nullptr, 15);
      s.dollars = &BuildG67DollarCounter(hud.transform());
      s.health = &BuildG67HealthBar(hud.transform());
      s.wiggle = &BuildG67Wiggle(hud.transform());
      s.countdown = &BuildG67FreeCountdown(hud.transform());
      s.bar = &BuildG67FreeRewardBar(hud.transform());
      engine::GameObject& controller = Create("G67_UIController");
      s.controller = &controller.AddComponentWith<G67_UIController>([&](G67_UIController& c) {
        c.buttonBootsSpeed = player_.boost->_buttonSpeed;
        c.buttonDoubleReward = progress_.doubleButton->_buttonSpeed;
      });
      for (int i = 0; i < kBots; ++i) s.bots.push_back(&MakeStandingBot(i));
      s.minimap = &BuildG67MiniMap(hud.transform());
    });
    Frames(2);
    screens_ = s;
    return s;
  }

  // A bot that stands still: a G67_BotHeal on an object (no body, no motor).
  G67_BotHeal& MakeStandingBot(int i) {
    engine::GameObject& go = Create("StandingBot" + std::to_string(i));
    go.SetTag(std::string(kBotTag));
    go.transform().SetPosition(BotPosition(i));
    return go.AddComponent<G67_BotHeal>();
  }
  static glm::vec3 BotPosition(int i) { return {-38.0f, 1.0f, -25.0f + 9.0f * static_cast<float>(i)}; }

  template <typename T>
  T& Zone(const std::string& name, const glm::vec3& at) {
    engine::GameObject& go = Create(name);
    go.transform().SetPosition(at);
    go.AddComponentWith<engine::BoxCollider>([](engine::BoxCollider& c) {
      c.SetSize({4.0f, 4.0f, 4.0f});
      c.SetTrigger(true);
    });
    return go.AddComponent<T>();
  }

  // Teleports the player and lets the physics report the contacts.
  void MoveTo(const glm::vec3& at) {
    player_.character.motor->SetPosition(at);
    Frames(2);
  }

  Screens screens_;
};

}  // namespace g67::testing
