/*
 * Sells speed levels in packs, for money or for watched advertisements, and keeps the price, the
 * level count and the labels in step. Init rebuilds the price from the round controller's count
 * and wires the buttons. Both ways of paying then meet in Apply, which raises the speed and the
 * count and moves the price before the labels are refreshed. The count is a static of
 * TB_RoundController, so the popup itself holds just the price. The build function at the end
 * creates the widgets and hands them to the popup.
 */
#include "games/tsunami/tb_ui_shop_speed.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <string>

#include "brainrot/model/brainrot_money.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "frame/analytics/analytics_logger.h"
#include "frame/economy/money_view.h"
#include "frame/popup/ui_build.h"
#include "frame/trace/game_trace.h"
#include "games/tsunami/tb_rewarded.h"
#include "games/tsunami/tb_round_controller.h"
#include "games/tsunami/tb_speed_shop_analytics.h"

namespace tsunami {
namespace {

void LogPurchase(int n) {
  frame::AnalyticsLogger::LogEvent(
      TB_SpeedShopAnalytics::kEventName,
      {{std::string(TB_SpeedShopAnalytics::kLevelsParam), fmt::format(TB_SpeedShopAnalytics::kLevelsFormat, n)}});
}

void SetNumber(const engine::Ref<engine::Text>& label, long value) {
  if (engine::Text* t = label.Get()) t->SetNumber(value);
}

void SetPrice(const engine::Ref<engine::Text>& label, std::int64_t price) {
  if (engine::Text* t = label.Get()) frame::MoneyView::FormatMoney(static_cast<double>(price), *t, true);
}

}  // namespace

// The price of n levels, all at the current price: the rate is not applied inside a pack. At 233,
// five levels cost 1165 and ten cost 2330.
std::int64_t TB_UIShopSpeed::CostOf(std::int64_t price, int n) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  // A count of zero or less costs 0. Leaving here also keeps a zero count away from the division
  // below.
  if (n <= 0 || price <= 0) return price * (n > 0 ? n : 0);
  // Tested by division, since multiplying first could overflow a signed integer; a product past
  // the limit becomes the limit.
  if (price > kMax / n) return kMax;
  return price * n;
}

// Multiplies the price by the rate once for each of the n levels, as a single power in float. With
// a rate of 2, for example, 233 would reach 1864 after three levels.
std::int64_t TB_UIShopSpeed::PriceAfter(std::int64_t price, float rate, int n) {
  return brainrot::BrainrotMoney::MoneyFromFloat(static_cast<float>(price) *
                                                 std::pow(rate, static_cast<float>(n)));
}

// One power of the rate stands in for replaying the purchases. A count of 0 gives a factor of 1,
// and so the start price.
std::int64_t TB_UIShopSpeed::RestoredPrice(float rate, int count) {
  return brainrot::BrainrotMoney::MoneyFromFloat(std::pow(rate, static_cast<float>(count)) *
                                                 static_cast<float>(kStartPrice));
}

void TB_UIShopSpeed::Init() {
  BasePopup::Init();
  // The round controller's count must be restored before this runs, as both the levels given back
  // and the price derive from it.
  const int count = TB_RoundController::GetSpeedLevelCount();
  if (g67::G67_CharacterSpeed* speed = _CharacterSpeed.Get()) {
    speed->AddSpeedLevels(count);
  } else {
    engine::Log::Error(gameObject().name(), "no player speed: bought levels cannot be given back");
  }
  _DollarsRequirment_speed = RestoredPrice(_speedRate, count);
  frame::GameTrace::WriteFormat("speed_shop", "levels={} level={} price={}", count, SpeedLevelNow(),
                                _DollarsRequirment_speed);
  if (!_requirmentSpeedText.Get() || !_requirmentSpeedText_5.Get() || !_requirmentSpeedText_10.Get()) {
    engine::Log::Error(gameObject().name(), "a price label of the speed shop is missing");
  }
  const std::array<engine::Ref<engine::Button>, 3> money = {_upgradeSpeedButton, _upgradeSpeedhButton_5,
                                                            _upgradeSpeedButton_10};
  // Earlier click handlers go before new ones are wired, so one click does not buy twice.
  clicks_.Clear();
  // The arrays run in parallel: index i picks the pack size, the money button and the
  // advertisement button of the same offer.
  for (std::size_t i = 0; i < kOffers.size(); ++i) {
    const int n = kOffers[i];
    if (engine::Button* b = money[i].Get()) clicks_.Connect(b->onClick(), [this, n] { BuyWithMoney(n); });
    AdButton& ad = m_adButtons[i];
    if (ad.m_adAmount < 1) {
      engine::Log::Warning(gameObject().name(), "advertisement offer {} needs {} advertisements: counted as one",
                           i, ad.m_adAmount);
    }
    // Progress towards an advertisement offer starts from 0 here and is not read from a save.
    ad.m_currentAmount = 0;
    ad.Refresh();
    if (engine::Button* b = ad.m_button.Get()) clicks_.Connect(b->onClick(), [this, i] { OnAdClicked(i); });
    ad.OnFilled = [this, n] { BuyWithAd(n); };
  }
  Refresh();
}

// A reward only adds one watched advertisement to the offer. The levels come through OnFilled,
// which Init points at BuyWithAd.
void TB_UIShopSpeed::OnAdClicked(std::size_t offer) {
  ShowTsunamiRewarded(*this, frame::AdPlacement::rw_upgrade_speed,
                      [this, offer] { m_adButtons[offer].AddWatched(1); });
}

// Rewrites the labels from the current price and speed level. At level 20 the three next labels
// show 21, 25 and 30; without a speed component the level reads 0.
void TB_UIShopSpeed::Refresh() {
  const std::int64_t price = _DollarsRequirment_speed;
  SetPrice(_requirmentSpeedText, price);
  SetPrice(_requirmentSpeedText_5, CostOf(price, 5));
  SetPrice(_requirmentSpeedText_10, CostOf(price, 10));
  const g67::G67_CharacterSpeed* speed = _CharacterSpeed.Get();
  const long level = speed ? static_cast<long>(speed->GetSpeedLevel()) : 0;
  for (const engine::Ref<engine::Text>& label : _speedTexts) SetNumber(label, level);
  SetNumber(m_next, level + 1);
  SetNumber(m_next5, level + 5);
  SetNumber(m_next10, level + 10);
}

void TB_UIShopSpeed::BuyWithMoney(int n) {
  frame::MoneyController* wallet = m_moneyController.Get();
  if (!wallet) {
    engine::Log::Error(gameObject().name(), "no wallet: the speed shop cannot sell");
    return;
  }
  // Payment comes before any change: when it is refused, nothing is logged or applied.
  if (!wallet->TrySpend(static_cast<double>(CostOf(_DollarsRequirment_speed, n)))) return;
  LogPurchase(n);
  Apply(n);
  frame::GameTrace::WriteFormat("speed_bought", "{} by=money level={}", n, SpeedLevelNow());
}

// The wallet is not touched, yet Apply still moves the price, so levels earned this way also
// change what the next money purchase costs.
void TB_UIShopSpeed::BuyWithAd(int n) {
  Apply(n);
  LogPurchase(n);
  frame::GameTrace::WriteFormat("speed_bought", "{} by=ad level={}", n, SpeedLevelNow());
}

// Speed, count and price change before Refresh, which reads the speed and the price. SpeedChanged
// is raised last, so its listeners find all of them updated.
void TB_UIShopSpeed::Apply(int n) {
  PlayConfetti();
  if (g67::G67_CharacterSpeed* speed = _CharacterSpeed.Get()) speed->AddSpeedLevels(n);
  TB_RoundController::SetSpeedLevelCount(TB_RoundController::GetSpeedLevelCount() + n);
  _DollarsRequirment_speed = PriceAfter(_DollarsRequirment_speed, _speedRate, n);
  Refresh();
  SpeedChanged.Raise();
}

// Speed, count and price go back together. Init derives the price from the count, so a reset price
// with the old count would not last past the next Init.
void TB_UIShopSpeed::ResetSpeed() {
  if (g67::G67_CharacterSpeed* speed = _CharacterSpeed.Get()) speed->ResetSpeed();
  TB_RoundController::SetSpeedLevelCount(0);
  _DollarsRequirment_speed = kStartPrice;
  Refresh();
  SpeedChanged.Raise();
}

long TB_UIShopSpeed::SpeedLevelNow() const {
  const g67::G67_CharacterSpeed* speed = _CharacterSpeed.Get();
  return speed ? static_cast<long>(speed->GetSpeedLevel()) : 0;
}

TB_UIShopSpeed& BuildTBSpeedShopPopup(engine::Transform& canvas) {
  using frame::UiBuild;
  const g67::G67_PopupFrame f = g67::BuildG67PopupFrame(canvas, "TB_UIShopSpeed", "Speed Shop", {700, 760},
                                                        engine::Color{0.16f, 0.45f, 0.85f, 1.0f});
  engine::Text& level = g67::PopupLabel(f, "SpeedLevel", {0, 230}, "20", 44);
  g67::PopupLabel(f, "SpeedCaption", {0, 280}, "Your speed", 28);
  // Advertisements needed per offer, in the order of kOffers: one for the first, three for the
  // second, five for the third.
  constexpr std::array<int, 3> kNeeds = {1, 3, 5};
  std::array<engine::Text*, 3> next{};
  std::array<engine::Text*, 3> price{};
  std::array<engine::Button*, 3> buy{};
  std::array<AdButton, 3> ads{};
  for (std::size_t i = 0; i < 3; ++i) {
    // Rows are 170 apart, which puts them at y 110, -60 and -230.
    const float y = 110.0f - 170.0f * static_cast<float>(i);
    const std::string n = std::to_string(TB_UIShopSpeed::kOffers[i]);
    g67::PopupLabel(f, "Offer" + n, {-235, y + 30}, "+" + n + " speed", 30);
    next[i] = &UiBuild::Label("Next" + n, *f.body, UiBuild::kCentre, {-235, y - 20}, {190, 40}, "", 26);
    buy[i] = &g67::PopupButton(f, "BuyMoney" + n, {0, y}, "", {220, 90});
    price[i] = &UiBuild::Label("Price" + n, buy[i]->transform(), UiBuild::kCentre, {0, 0}, {200, 60}, "", 30);
    engine::Button& ad = UiBuild::Button("BuyAd" + n, *f.body, UiBuild::kCentre, {225, y}, {210, 90},
                                         "button_settings", "");
    ads[i].m_button = engine::Ref<engine::Button>(&ad);
    ads[i].m_text = engine::Ref<engine::Text>(
        &UiBuild::Label("Counter", ad.transform(), UiBuild::kCentre, {0, 0}, {190, 60}, "", 30));
    ads[i].m_adAmount = kNeeds[i];
    ads[i].name = "AdOffer" + n;
  }
  TB_UIShopSpeed& shop = f.root->gameObject().AddComponentWith<TB_UIShopSpeed>([&](TB_UIShopSpeed& s) {
    f.Wire(s);
    s._speedTexts = {engine::Ref<engine::Text>(&level)};
    // The indexes must follow the pack order 1, 5, 10, because Refresh writes fixed steps of 1, 5
    // and 10 to these labels.
    s.m_next = engine::Ref<engine::Text>(next[0]);
    s.m_next5 = engine::Ref<engine::Text>(next[1]);
    s.m_next10 = engine::Ref<engine::Text>(next[2]);
    s._requirmentSpeedText = engine::Ref<engine::Text>(price[0]);
    s._requirmentSpeedText_5 = engine::Ref<engine::Text>(price[1]);
    s._requirmentSpeedText_10 = engine::Ref<engine::Text>(price[2]);
    s._upgradeSpeedButton = engine::Ref<engine::Button>(buy[0]);
    s._upgradeSpeedhButton_5 = engine::Ref<engine::Button>(buy[1]);
    s._upgradeSpeedButton_10 = engine::Ref<engine::Button>(buy[2]);
    s.m_adButtons = ads;
  });
  return shop;
}

}  // namespace tsunami
