#pragma once
// The tsunami run's dollar wallet: dollars (64-bit), cups and keys under
// the 67 game's rules. While it lives it is the scene's wallet
// (g67::G67_DollarWallet::Current()), so the 67 run frame's goal, pickups,
// upgrades, rebirth, counters and saved progress pay into it and charge
// it; the upgrades, the per-goal reward and the pickup multiplier stay with
// the 67 upgrades (G67_DollarsManager), which charge this wallet. Its
// events are the wallet seam's: WalletChanged (dollars or cups changed),
// MaxReached (cap reached), DollarsSpent, KeysChanged.
//
// AddDollars(delta): dollars := max(0, dollars + delta); above the current
// rebirth price (G67_Rebirth) they are cut to it with the top notice in
// (255, 235, 4) for 2 s, MaxReached and the line
// `game dollars_capped amount=<the price they were cut to>`; then
// WalletChanged; DollarsSpent for a negative delta, the cash animation for
// a positive one; the coin sound each time.
// RewardCashForADs(value): dollars + value with no cap, the cash animation,
// WalletChanged.
// AddKeys(delta): keys + delta; 0 or less plays the key-left animation with
// a red centre notice for 2 s, more the key animation; then KeysChanged.
// AddCups(n): cups + n, the cup animation, WalletChanged.
//
// The keyboard keys K (+1,000 dollars) and L (-1,000) act in debug builds
// only (NDEBUG unset): a phone has no keyboard, and a desktop keyboard
// would otherwise hand players money.

#include <cstdint>
#include <string_view>

#include "engine/core/object.h"
#include "engine/core/singleton.h"
#include "games/g67/g67_dollar_wallet.h"

namespace g67 {
class G67_NotifyManager;
class G67_Rebirth;
class G67_CashFlyEffect;
class G67_CupFlyEffect;
class G67_KeyFlyEffect;
class G67_KeyLeftFlyEffect;
}  // namespace g67

namespace tsunami {

class TB_CashManager : public engine::SingletonComponent<TB_CashManager>, public g67::G67_DollarWallet {
 public:
  static constexpr std::string_view kNoKeysText = "No keys left!";
  static constexpr std::int64_t kDevKeyDollars = 1000;

  // Scene data; the notices and the rebirth are taken from their instances
  // before the first frame when not set.
  engine::Ref<g67::G67_NotifyManager> _notifyManager;
  engine::Ref<g67::G67_Rebirth> _rebirth;
  engine::Ref<g67::G67_CupFlyEffect> _cupUI;
  engine::Ref<g67::G67_KeyFlyEffect> _keyUI;
  engine::Ref<g67::G67_KeyLeftFlyEffect> _keyLeftUI;
  engine::Ref<g67::G67_CashFlyEffect> _rewardUI;

  void AddDollars(std::int64_t delta) override;
  void AddKeys(int delta);
  void RewardCashForADs(int value);

  std::int64_t GetDollars() const override { return _currentDollars; }
  int GetCups() const override { return _currentCup; }
  int GetKeys() const override { return _currentKey; }
  void AddCups(int n) override;
  // The wallet seam's advertisement cash: RewardCashForADs.
  void GrantAdCash(int value) override { RewardCashForADs(value); }

  void Start() override;
#ifndef NDEBUG
  void Update() override;
#endif

 protected:
  void OnSingletonAwake() override;
  void OnSingletonDestroy() override;

 private:
  std::int64_t _currentDollars = 0;
  int _currentCup = 0;
  int _currentKey = 0;
};

}  // namespace tsunami
