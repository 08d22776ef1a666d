#pragma once
// The one way the 67 run frame reaches the dollars, cups and keys of the
// scene, whichever wallet keeps them: the 67 game's own
// (G67_DollarsManager) or a run's (the tsunami run's TB_CashManager). The
// goal, the pickups, the upgrades, the rebirth, the counters, the gain
// animations and the saved progress pay, charge and read through it.
//
// Current() is the scene's wallet: the one a run installed, while its
// owner lives, else the 67 wallet, else none. The events belong to
// whichever wallet that is (they carry nothing; read the totals).
//
// Both wallets add dollars by one rule (AddCappedDollars): the sum is
// floored at 0 (a sum past the 64-bit range saturates) and cut to the
// current rebirth price, with the yellow maximum notice for 2 s and
// MaxReached; then WalletChanged; DollarsSpent for a negative amount, the
// cash animation for a positive one; the coin sound whatever the amount.
// Advertisement cash (GrantAdCash) is added without floor or cap, so it may
// stand above the price until the next AddDollars cuts it.
//
// The upgrades, the per-goal reward and the pickup multiplier are no part
// of a wallet: they stay with G67_DollarsManager in every scene that sells
// upgrades, which charges them through Current().

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"

namespace g67 {

class G67_NotifyManager;
class G67_Rebirth;
class G67_CashFlyEffect;
class G67_CupFlyEffect;

class G67_DollarWallet {
 public:
  static constexpr std::string_view kMaxReachedText = "Max dollars! Rebirth to earn more";
  static constexpr float kNoticeSeconds = 2.0f;

  static inline engine::Event<> WalletChanged;  // dollars or cups changed
  static inline engine::Event<> MaxReached;     // dollars were cut to the rebirth price
  static inline engine::Event<> DollarsSpent;   // a negative amount was added
  static inline engine::Event<> KeysChanged;    // the key count changed
  static void ResetStatics();

  static engine::EventHandle AddWalletChangedListener(std::function<void()> f) { return WalletChanged.Subscribe(std::move(f)); }
  static void RemoveWalletChangedListener(engine::EventHandle h) { WalletChanged.Unsubscribe(h); }
  static engine::EventHandle AddMaxReachedListener(std::function<void()> f) { return MaxReached.Subscribe(std::move(f)); }
  static void RemoveMaxReachedListener(engine::EventHandle h) { MaxReached.Unsubscribe(h); }
  static engine::EventHandle AddSpentListener(std::function<void()> f) { return DollarsSpent.Subscribe(std::move(f)); }
  static void RemoveSpentListener(engine::EventHandle h) { DollarsSpent.Unsubscribe(h); }
  static engine::EventHandle AddKeysChangedListener(std::function<void()> f) { return KeysChanged.Subscribe(std::move(f)); }
  static void RemoveKeysChangedListener(engine::EventHandle h) { KeysChanged.Unsubscribe(h); }

  // The scene's wallet, or null.
  static G67_DollarWallet* Current();

  virtual ~G67_DollarWallet() = default;

  virtual std::int64_t GetDollars() const = 0;
  virtual int GetCups() const = 0;
  virtual int GetKeys() const = 0;
  // Pays (amount > 0) or charges (amount < 0) by the rule above.
  virtual void AddDollars(std::int64_t amount) = 0;
  // cups += n, the cup animation, WalletChanged.
  virtual void AddCups(int n) = 0;
  // A granted rewarded advertisement's cash, not capped.
  virtual void GrantAdCash(int value) = 0;

  bool CanAfford(std::int64_t price) const { return GetDollars() >= price; }
  // Charges price when the dollars reach it; false (nothing charged) when not.
  bool Spend(std::int64_t price);

 protected:
  // Makes wallet the scene's wallet in place of the 67 one while owner lives.
  static void Install(G67_DollarWallet& wallet, const engine::Component& owner);
  static void Uninstall(const G67_DollarWallet& wallet);

  // The cap: the rebirth price of `rebirth`, else of the scene's rebirth,
  // else the tuned first price.
  static std::int64_t RebirthCap(const G67_Rebirth* rebirth);
  // AddDollars's rule on dollars (the balance a wallet keeps), with the
  // `game wallet` line; true when the cap cut the sum.
  static bool AddCappedDollars(std::int64_t& dollars, std::int64_t amount, std::int64_t cap,
                               G67_NotifyManager* notify, G67_CashFlyEffect* fly);
  // dollars + value without floor or cap (saturating), the cash animation
  // and WalletChanged.
  static void AddUncappedDollars(std::int64_t& dollars, std::int64_t value, G67_CashFlyEffect* fly);
  // AddCups's rule on cups (saturating at the 32-bit range).
  static void AddCupsTo(int& cups, int n, G67_CupFlyEffect* fly);

 private:
  static inline G67_DollarWallet* installed_ = nullptr;
  static inline engine::Ref<const engine::Component> installedOwner_;
};

}  // namespace g67
