#pragma once
// The tsunami speed shop: the player buys 1, 5 or 10 speed levels with the
// brainrot money, or earns them with rewarded advertisements counted per
// offer (AdButton). The number of levels bought is saved and given back at
// start; a rebirth resets it (ResetSpeed).
//
// Prices: one level costs 233 at first; at start the price of `count`
// bought levels is (long)(1.167^count x 233), and a purchase of n levels
// compounds from the truncated price, (long)(price x 1.167^n), both in
// single precision. A cost (price x 1, 5 or 10) and every price saturate
// at the 64-bit limit instead of leaving the range.
//
// A money purchase logs its analytics event before applying, an
// advertisement purchase after. Closing the shop asks for the
// inter_close_popup interstitial (not forced).
//
// Trace: "game speed_shop levels=<bought> level=<level> price=<price>" when
// the shop gives the bought levels back, "game speed_bought <levels>
// by=<money|ad> level=<new level>".

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "frame/economy/money_controller.h"
#include "games/g67/g67_character_speed.h"
#include "games/g67/ui/g67_popup_frame.h"
#include "games/tsunami/ad_button.h"

namespace tsunami {

class TB_UIShopSpeed : public g67::G67_ClosingPopup {
 public:
  static constexpr std::int64_t kStartPrice = 233;
  static constexpr std::array<int, 3> kOffers = {1, 5, 10};
  static constexpr std::string_view kNextFormat = "{}";

  // Scene data.
  std::vector<engine::Ref<engine::Text>> _speedTexts;
  engine::Ref<engine::Text> m_next;
  engine::Ref<engine::Text> m_next5;
  engine::Ref<engine::Text> m_next10;
  engine::Ref<engine::Text> _requirmentSpeedText;
  engine::Ref<engine::Text> _requirmentSpeedText_5;
  engine::Ref<engine::Text> _requirmentSpeedText_10;
  engine::Ref<engine::Button> _upgradeSpeedButton;
  engine::Ref<engine::Button> _upgradeSpeedhButton_5;
  engine::Ref<engine::Button> _upgradeSpeedButton_10;
  std::int64_t _DollarsRequirment_speed = kStartPrice;
  float _speedRate = 1.167f;
  std::array<AdButton, 3> m_adButtons;  // for 1, 5 and 10 levels
  engine::Ref<frame::MoneyController> m_moneyController;
  engine::Ref<g67::G67_CharacterSpeed> _CharacterSpeed;

  // After every change of the player's level by the shop (a purchase or
  // ResetSpeed); the scene refreshes its leaderboard on it.
  engine::Event<> SpeedChanged;

  // Gives back the bought levels and their price, binds the buttons and
  // refreshes. Called once by the scene's popup registry.
  void Init() override;
  void Refresh();
  void BuyWithMoney(int n);
  void BuyWithAd(int n);
  void Apply(int n);
  // A rebirth: the speed back to its start, the bought count 0, price 233.
  void ResetSpeed();

  // price x n, saturated at the 64-bit limit.
  static std::int64_t CostOf(std::int64_t price, int n);
  // (long)(price x rate^n) in single precision, saturated.
  static std::int64_t PriceAfter(std::int64_t price, float rate, int n);
  // (long)(rate^count x 233) in single precision, saturated.
  static std::int64_t RestoredPrice(float rate, int count);

 private:
  void OnAdClicked(std::size_t offer);
  long SpeedLevelNow() const;

  engine::ConnectionSet clicks_;
};

// The shop laid out in code on the 67 popup body: the level, three rows
// (next level, price, money button, advertisement button with its
// counter), inactive under the canvas. The advertisement offers need 1, 3
// and 5 advertisements.
TB_UIShopSpeed& BuildTBSpeedShopPopup(engine::Transform& canvas);

}  // namespace tsunami
