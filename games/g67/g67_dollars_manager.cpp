/*
 * Holds the player's dollars, cups and goal reward, and sells the three upgrades at prices that
 * rise with each purchase. The tuning values are copied when the singleton wakes, and Start fills
 * in the scene references that were left empty. The three shop buttons share one purchase path,
 * Buy: it charges whichever wallet Current() returns, applies the effect, stores the next price
 * and then raises UpgradeChanged. The double reward is a separate factor that the button's
 * cooldown takes away again.
 */
#include "games/g67/g67_dollars_manager.h"

#include <string>
#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/run_statics.h"
#include "engine/input/input.h"
#include "frame/ads/ads_manager.h"
#include "frame/analytics/analytics_logger.h"
#include "frame/constants/game_constants.h"
#include "frame/minigames/minigame_registry.h"
#include "frame/trace/game_trace.h"
#include "games/g67/g67_analytics_events.h"
#include "games/g67/g67_character_heal.h"
#include "games/g67/g67_character_speed.h"
#include "games/g67/g67_double_cash_button.h"
#include "games/g67/g67_fly_effect.h"
#include "games/g67/g67_notify_manager.h"
#include "games/g67/g67_rebirth.h"
#include "games/g67/g67_saturate.h"

namespace g67 {
namespace {
// UpgradeChanged is static and outlives the component, so its listeners have to be cleared through
// the run reset.
const engine::RunStaticsReset kRunReset{"G67_DollarsManager", &G67_DollarsManager::ResetStatics};
constexpr std::int64_t kDevKeyDollars = 1000;
}  // namespace

std::string_view G67_DollarsManager::ToString(Upgrade kind) {
  switch (kind) {
    case Upgrade::Speed: return "speed";
    case Upgrade::DollarReward: return "dollar_reward";
    case Upgrade::Health: return "health";
  }
  return "?";
}

void G67_DollarsManager::OnSingletonAwake() {
  settings_ = G67_Tuning::Get().wallet;
  timeCashSpeed = settings_.timeCashSpeed;
  // baseDollarReward is kept apart from the current reward because ResetDollarReward goes back to
  // it.
  baseDollarReward = _currentDollarRewards = settings_.baseDollarReward;
  _DollarsRequirment_dollar = _DollarsRequirment_speed = _DollarsRequirment_health = settings_.upgradePrice;
  _dollarRate = _speedRate = _healthRate = settings_.priceRate;
}

void G67_DollarsManager::Start() {
  // A reference set in the scene is kept; only an empty one is filled from the instance.
  if (!_notifyManager) _notifyManager = engine::Ref<G67_NotifyManager>(G67_NotifyManager::Instance());
  if (!_rebirth) _rebirth = engine::Ref<G67_Rebirth>(G67_Rebirth::Instance());
  if (!_speed) _speed = engine::Ref<G67_CharacterSpeed>(G67_CharacterSpeed::Instance());
  if (!_heal) _heal = engine::Ref<G67_CharacterHeal>(G67_CharacterHeal::Instance());
}

void G67_DollarsManager::Update() {
  // Developer keys, while this is the scene's wallet.
  if (Current() != this) return;
  if (engine::Input::GetKeyDown(engine::KeyCode::K)) AddDollars(kDevKeyDollars);
  if (engine::Input::GetKeyDown(engine::KeyCode::L)) AddDollars(-kDevKeyDollars);
}

void G67_DollarsManager::ShowTop(std::string_view text, const engine::Color& color, float seconds) {
  if (G67_NotifyManager* notify = _notifyManager.Get()) notify->ShowTop(text, color, seconds);
}

void G67_DollarsManager::AddDollars(std::int64_t amount) {
  // The cap is worked out from the rebirth component on each call, so a changed rebirth price
  // takes effect with the next amount added.
  AddCappedDollars(_currentDollars, amount, RebirthCap(_rebirth.Get()), _notifyManager.Get(), _rewardUI.Get());
}

void G67_DollarsManager::AddCups(int n) { AddCupsTo(_currentCup, n, _cupUI.Get()); }

void G67_DollarsManager::AddDollarReward(int n) {
  // Changes the unboosted reward only. With 600 dollars, a step of 50 and the double reward
  // running, DollarReward() goes from 1,200 to 1,300.
  _currentDollarRewards += n;
  UpgradeChanged.Raise();
}

void G67_DollarsManager::SetDollarReward(std::int64_t value) {
  _currentDollarRewards = value;
  UpgradeChanged.Raise();
}

void G67_DollarsManager::ResetDollarReward() {
  // The factor is left alone, so a reset during the double reward still pays twice the base.
  _currentDollarRewards = baseDollarReward;
  UpgradeChanged.Raise();
}

void G67_DollarsManager::SetPrices(std::int64_t speed, std::int64_t dollarReward, std::int64_t health) {
  _DollarsRequirment_speed = speed;
  _DollarsRequirment_dollar = dollarReward;
  _DollarsRequirment_health = health;
}

std::int64_t G67_DollarsManager::Price(Upgrade kind) const {
  switch (kind) {
    case Upgrade::Speed: return _DollarsRequirment_speed;
    case Upgrade::DollarReward: return _DollarsRequirment_dollar;
    case Upgrade::Health: return _DollarsRequirment_health;
  }
  return 0;
}

bool G67_DollarsManager::Buy(Upgrade kind) {
  // A pointer to the price member, not a copy, so that the store at the end of the purchase lands
  // on the chosen upgrade. Speed is the starting choice and the other two kinds replace all three
  // values.
  std::int64_t* price = &_DollarsRequirment_speed;
  float rate = _speedRate;
  std::string_view event = G67_AnalyticsEvents::kUpgradeSpeed;
  if (kind == Upgrade::DollarReward) {
    price = &_DollarsRequirment_dollar;
    rate = _dollarRate;
    event = G67_AnalyticsEvents::kUpgradeDollarReward;
  } else if (kind == Upgrade::Health) {
    price = &_DollarsRequirment_health;
    rate = _healthRate;
    event = G67_AnalyticsEvents::kUpgradeHealth;
  }
  G67_DollarWallet* wallet = Current();
  // The charge comes before any effect, so a refused purchase leaves reward, multiplier and price
  // as they were. A scene without a wallet is handled like too few dollars.
  if (!wallet || !wallet->Spend(*price)) {
    ShowTop(kNotEnoughText, G67_NotifyManager::kRed, kNoticeSeconds);
    if (frame::BaseUI* popup = _adsPopup.Get()) popup->Show();
    return false;
  }
  std::string notice;
  switch (kind) {
    case Upgrade::DollarReward:
      _mapMultiplyDollar += settings_.pickupMultiplierStep;
      // Runs before the notice is built, so the text shows the new reward, with the double factor
      // if it is active. It also raises UpgradeChanged while the old price is still stored.
      AddDollarReward(settings_.rewardStep);
      notice = fmt::format(fmt::runtime(kRewardUpgradedFormat), DollarReward());
      break;
    case Upgrade::Speed: {
      G67_CharacterSpeed* speed = _speed.Get();
      if (speed) speed->AddSpeedLevels(1);
      notice = fmt::format(fmt::runtime(kSpeedUpgradedFormat), speed ? SaturateToInt32(speed->GetSpeedLevel()) : 0);
      break;
    }
    case Upgrade::Health: {
      G67_CharacterHeal* heal = _heal.Get();
      if (heal) heal->AddMaxHealth(settings_.healthStep);
      _mapMultiplyDollar += settings_.pickupMultiplierStep;
      notice = fmt::format(fmt::runtime(kHealthUpgradedFormat), heal ? heal->maxHealth : 0);
      break;
    }
  }
  ShowTop(notice, G67_NotifyManager::kGreen, kNoticeSeconds);
  *price = NextPrice(*price, rate);
  if (kind == Upgrade::Health) engine::Log::Debug(gameObject().name(), "health upgrade price {}", *price);
  // Must follow the price store: listeners that read Price() here get the new value, also after a
  // reward upgrade whose first raise came too early for it.
  UpgradeChanged.Raise();
  frame::AnalyticsLogger::LogEvent(event);
  // Writes the price of the next purchase, not the one just paid: buying at 200 with a rate of
  // 1.07 traces price=214.
  frame::GameTrace::WriteFormat("upgrade", "{} price={}", ToString(kind), *price);
  return true;
}

void G67_DollarsManager::DoubleReward() {
  // A second call while the boost runs would otherwise refill the image and restart the cooldown.
  if (isDoubleCashActive) return;
  if (engine::Image* fill = _imageFill.Get()) fill->SetFillAmount(1.0f);
  // Flag and factor are set before the cooldown starts, since the end of the cooldown clears both.
  isDoubleCashActive = true;
  rewardFactor_ = 2;
  UpgradeChanged.Raise();
  if (G67_DoubleCashButton* button = _cooldownCash.Get()) {
    button->StartCooldown();
  } else {
    engine::Log::Warning(gameObject().name(), "no double-reward button: the double reward has no end");
  }
}

void G67_DollarsManager::EndDoubleReward() {
  isDoubleCashActive = false;
  // Sets the factor to 1 instead of halving it, so a repeated call leaves the reward right.
  rewardFactor_ = 1;
  UpgradeChanged.Raise();
}

void G67_DollarsManager::RewardCashForADs(int value) {
  frame::AdsManager* ads = frame::AdsManager::Instance();
  if (!ads) {
    frame::GameConstants::ShowWatchVideoFailedToast();
    return;
  }
  ads->ShowRewarded(
      frame::MiniGameRegistry::CurrentIndex(),
      [value] {
        // The callback captures only the amount and looks up the wallet when the video succeeds,
        // so it does not depend on this component still existing by then.
        if (G67_DollarWallet* wallet = Current()) wallet->GrantAdCash(value);
      },
      [] { frame::GameConstants::ShowWatchVideoFailedToast(); }, frame::AdPlacement::rw_free);
}

void G67_DollarsManager::GrantAdCash(int value) {
  frame::AnalyticsLogger::LogEvent(G67_AnalyticsEvents::kAdCash,
                                   {{std::string("minigame_index"), frame::MiniGameRegistry::CurrentLogName()}});
  // No floor and no cap: the next AddDollars cuts the balance back.
  AddUncappedDollars(_currentDollars, value, _rewardUI.Get());
}

std::int64_t G67_DollarsManager::PickupPay(int amount) const {
  // A multiplier of 1.5 and an amount of 5 give 7.5, paid as 7. The product is in single
  // precision, which holds every whole number exactly only up to 16,777,216.
  return SaturateToInt64(_mapMultiplyDollar * static_cast<float>(amount));
}

}  // namespace g67
