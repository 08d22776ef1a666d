/*
 * Finds the wallet in force and holds the balance arithmetic that wallets share. The helpers take
 * the balance by reference, so the totals stay with the wallet that owns them. They settle the
 * balance before they trace or raise an event, so a listener that reads the totals back gets the
 * final figures.
 */
#include "games/g67/g67_dollar_wallet.h"

#include <algorithm>
#include <limits>

#include "engine/core/run_statics.h"
#include "frame/audio/audio_manager.h"
#include "frame/trace/game_trace.h"
#include "games/g67/g67_dollars_manager.h"
#include "games/g67/g67_fly_effect.h"
#include "games/g67/g67_notify_manager.h"
#include "games/g67/g67_rebirth.h"
#include "games/g67/g67_saturate.h"
#include "games/g67/g67_tuning.h"

namespace g67 {
namespace {
const engine::RunStaticsReset kRunReset{"G67_DollarWallet", &G67_DollarWallet::ResetStatics};

void TraceBalance(std::string_view currency, std::int64_t before, std::int64_t after) {
  // A payment that leaves the balance as it was, such as one made at the cap, writes no line.
  if (before != after) frame::GameTrace::WriteFormat("wallet", "{} {} -> {}", currency, before, after);
}

}  // namespace

void G67_DollarWallet::ResetStatics() {
  WalletChanged.Clear();
  MaxReached.Clear();
  DollarsSpent.Clear();
  KeysChanged.Clear();
  installed_ = nullptr;
  installedOwner_.Reset();
}

G67_DollarWallet* G67_DollarWallet::Current() {
  // The owner is tested because installed_ is a plain pointer that cannot tell when its wallet is
  // gone. The wallet must therefore live at least as long as its owner.
  if (installedOwner_) return installed_;
  return G67_DollarsManager::Instance();
}

void G67_DollarWallet::Install(G67_DollarWallet& wallet, const engine::Component& owner) {
  installed_ = &wallet;
  installedOwner_ = engine::Ref<const engine::Component>(&owner);
}

void G67_DollarWallet::Uninstall(const G67_DollarWallet& wallet) {
  // A late call from a replaced wallet is ignored, so it cannot remove the one installed after it.
  if (installed_ != &wallet) return;
  installed_ = nullptr;
  installedOwner_.Reset();
}

bool G67_DollarWallet::Spend(std::int64_t price) {
  // Needed because AddDollars floors at 0: without this test 30 dollars would buy something priced
  // 50.
  if (!CanAfford(price)) return false;
  AddDollars(-price);
  return true;
}

std::int64_t G67_DollarWallet::RebirthCap(const G67_Rebirth* rebirth) {
  if (rebirth) return rebirth->rebirthPrice;
  if (const G67_Rebirth* scene = G67_Rebirth::Instance()) return scene->rebirthPrice;
  return G67_Tuning::Get().rebirth.rebirthPrice;
}

bool G67_DollarWallet::AddCappedDollars(std::int64_t& dollars, std::int64_t amount, std::int64_t cap,
                                        G67_NotifyManager* notify, G67_CashFlyEffect* fly) {
  const std::int64_t before = dollars;
  // Saturating sum: a corrupt amount must not wrap the wallet.
  std::int64_t sum = 0;
  if (__builtin_add_overflow(dollars, amount, &sum)) {
    sum = amount > 0 ? std::numeric_limits<std::int64_t>::max() : 0;
  }
  dollars = std::max<std::int64_t>(0, sum);
  // With a cap of 1000, 950 + 100 is cut to 1000, while exactly 1000 does not count as capped. A
  // charge can be cut too: 1500 after advertisement cash, less 100, ends at 1000.
  const bool capped = dollars > cap;
  if (capped) {
    dollars = cap;
    if (notify) notify->ShowTop(kMaxReachedText, G67_NotifyManager::kYellow, kNoticeSeconds);
    MaxReached.Raise();
  }
  TraceBalance("dollars", before, dollars);
  WalletChanged.Raise();
  if (amount < 0) DollarsSpent.Raise();
  if (amount > 0 && fly) fly->PlayGain(static_cast<double>(amount));
  if (frame::AudioManager* audio = frame::AudioManager::Instance()) audio->PlayCoinCollectSound();
  return capped;
}

void G67_DollarWallet::AddUncappedDollars(std::int64_t& dollars, std::int64_t value, G67_CashFlyEffect* fly) {
  const std::int64_t before = dollars;
  if (__builtin_add_overflow(dollars, value, &dollars)) {
    dollars = value > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
  }
  TraceBalance("dollars", before, dollars);
  if (fly) fly->PlayGain(static_cast<double>(value));
  WalletChanged.Raise();
}

void G67_DollarWallet::AddCupsTo(int& cups, int n, G67_CupFlyEffect* fly) {
  const int before = cups;
  // Widened to 64 bits before the addition, so the sum cannot overflow before it is clamped.
  cups = ClampToInt32(static_cast<std::int64_t>(cups) + n);
  TraceBalance("cups", before, cups);
  if (fly) fly->PlayGain(n);
  WalletChanged.Raise();
}

}  // namespace g67
