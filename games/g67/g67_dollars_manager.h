#pragma once
// The 67 game's wallet (G67_DollarWallet): dollars (64-bit, never below 0
// and cut to the rebirth price), cups and keys; and, in every scene that
// sells the 67 upgrades, the per-goal dollar reward, the pickup multiplier
// and the prices of the three upgrades bought with dollars (speed, maximum
// health, dollar reward).
//
// AddDollars follows the wallet rule of g67_dollar_wallet.h. Advertisement
// cash (GrantAdCash) is added with no floor and no cap, so it may stand
// above the price until the next AddDollars cuts it.
//
// A run with a wallet of its own (the tsunami run) keeps this component for
// the upgrades and the reward: the upgrades charge the scene's wallet
// (G67_DollarWallet::Current()), a granted cash advertisement pays into it,
// and the developer keys K (+1,000) and L (-1,000) act only while this is
// the scene's wallet, so they never pay twice.
//
// The rewarded double reward keeps the unboosted reward and the factor
// apart, as the speed boost does: upgrades, loads and resets change the
// unboosted reward, the goal pays DollarReward() (unboosted x factor), the
// save writes the unboosted reward and the end of the boost only drops the
// factor. A dollar-reward upgrade during the boost therefore survives its
// end whole.
//
// Upgrade prices grow as (int)(1.07 x price) in single precision,
// saturated at 2,147,483,647: 200, 214, 228, 243, 260, 278, 297 ...
//
// No operation of this game changes the key count or raises KeysChanged;
// the key counters of the fly effects listen to it for games that do.

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/singleton.h"
#include "engine/math/color.h"
#include "engine/ui/image.h"
#include "frame/popup/base_ui.h"
#include "games/g67/g67_dollar_wallet.h"
#include "games/g67/g67_tuning.h"

namespace g67 {

class G67_NotifyManager;
class G67_Rebirth;
class G67_DoubleCashButton;
class G67_CupFlyEffect;
class G67_CashFlyEffect;
class G67_CharacterSpeed;
class G67_CharacterHeal;

class G67_DollarsManager : public engine::SingletonComponent<G67_DollarsManager>, public G67_DollarWallet {
 public:
  static constexpr std::string_view kNotEnoughText = "Not enough dollars!";
  static constexpr std::string_view kRewardUpgradedFormat = "Reward {}!";
  static constexpr std::string_view kSpeedUpgradedFormat = "Speed {}!";
  static constexpr std::string_view kHealthUpgradedFormat = "Max health {}!";
  static constexpr std::string_view kPickupFormat = "+{}$";
  static constexpr float kPickupNoticeSeconds = 1.5f;

  enum class Upgrade { Speed, DollarReward, Health };
  static std::string_view ToString(Upgrade kind);

  // The wallet's events (WalletChanged, MaxReached, DollarsSpent,
  // KeysChanged) are G67_DollarWallet's.
  static inline engine::Event<> UpgradeChanged;  // the reward or a price changed
  static void ResetStatics() { UpgradeChanged.Clear(); }

  static engine::EventHandle AddUpgradeChangedListener(std::function<void()> f) { return UpgradeChanged.Subscribe(std::move(f)); }
  static void RemoveUpgradeChangedListener(engine::EventHandle h) { UpgradeChanged.Unsubscribe(h); }

  // Scene data. The notice manager, rebirth, speed and health are taken
  // from their instances before the first frame when not set.
  engine::Ref<G67_NotifyManager> _notifyManager;
  engine::Ref<frame::BaseUI> _adsPopup;  // offered when an upgrade is not affordable
  engine::Ref<G67_Rebirth> _rebirth;
  engine::Ref<G67_DoubleCashButton> _cooldownCash;
  engine::Ref<G67_CupFlyEffect> _cupUI;
  engine::Ref<G67_CashFlyEffect> _rewardUI;
  engine::Ref<engine::Image> _imageFill;
  engine::Ref<G67_CharacterSpeed> _speed;
  engine::Ref<G67_CharacterHeal> _heal;

  bool isDoubleCashActive = false;
  float timeCashSpeed = 60.0f;  // seconds of the double reward (the button's cooldown)
  float _mapMultiplyDollar = 1.0f;  // pickup multiplier
  std::int64_t _DollarsRequirment_dollar = 200;
  std::int64_t _DollarsRequirment_speed = 200;
  std::int64_t _DollarsRequirment_health = 200;
  float _dollarRate = 1.07f;
  float _speedRate = 1.07f;
  float _healthRate = 1.07f;
  std::int64_t baseDollarReward = 600;

  void AddDollars(std::int64_t amount) override;
  std::int64_t GetDollars() const override { return _currentDollars; }
  int GetCups() const override { return _currentCup; }
  int GetKeys() const override { return _currentKey; }
  void AddCups(int n) override;

  // The reward a goal pays before the rebirth multiplier and the map factor:
  // the unboosted reward times the double reward's factor.
  std::int64_t DollarReward() const { return _currentDollarRewards * rewardFactor_; }
  // The reward without the double reward (the save writes it).
  std::int64_t UnboostedDollarReward() const { return _currentDollarRewards; }
  void AddDollarReward(int n);
  void SetDollarReward(std::int64_t value);
  void ResetDollarReward();
  void SetPrices(std::int64_t speed, std::int64_t dollarReward, std::int64_t health);
  std::int64_t Price(Upgrade kind) const;

  // The shop's buttons, charged to the scene's wallet: false when its
  // dollars did not reach the price (red notice, the offer popup, nothing
  // changed).
  bool UpgradeDollarReward() { return Buy(Upgrade::DollarReward); }
  bool UpgradeSpeed() { return Buy(Upgrade::Speed); }
  bool UpgradeHealth() { return Buy(Upgrade::Health); }

  // The double-reward advertisement's reward; ignored while one runs.
  void DoubleReward();
  // The end of its cooldown.
  void EndDoubleReward();

  // A control's rewarded cash (placement rw_free); its success runs
  // GrantAdCash on the scene's wallet.
  void RewardCashForADs(int value);
  // The ad-cash analytics event, then the cash without floor or cap.
  void GrantAdCash(int value) override;

  // The pickup multiplier x amount, truncated (a pickup's pay).
  std::int64_t PickupPay(int amount) const;

  void Start() override;
  void Update() override;

 protected:
  void OnSingletonAwake() override;

 private:
  bool Buy(Upgrade kind);
  void ShowTop(std::string_view text, const engine::Color& color, float seconds);

  G67_WalletSettings settings_;
  int _currentKey = 0;
  int _currentCup = 0;
  std::int64_t _currentDollars = 0;
  std::int64_t _currentDollarRewards = 600;  // unboosted
  int rewardFactor_ = 1;
};

}  // namespace g67
