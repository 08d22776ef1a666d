/*
 * Ties up to three wallets to the save store in two steps. Awake subscribes to their save events,
 * each handler passing the wallet's whole total to the matching setter; Start then reads the saved
 * amounts and puts them in the wallets. A wallet reference that yields null is skipped in both.
 */
#include "frame/economy/currency_save_binder.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "frame/save/minigame_save_store.h"

namespace frame {
namespace {

constexpr const char* kContext = "CurrencySaveBinder";

// Writes a loaded amount into the wallet without raising its save event.
void Load(MoneyController& wallet, double amount, double fallback, const char* what) {
  // Catches NaN and both infinities, which would otherwise stay in the total through later
  // additions.
  if (!std::isfinite(amount)) {
    engine::Log::Warning(kContext, "saved {} read as {}, not a finite amount; using {}", what,
                         amount, fallback);
    amount = fallback;
  }
  // Set directly, because Add would raise UpdateSaveMoney and write the amount just read straight
  // back to the store.
  wallet.m_totalMoney = amount;
  wallet.ShowTotal(amount);
}

}  // namespace

CurrencySaveBinder::CurrencySaveBinder(const CurrencySaveBinder& other)
    : engine::Component(other), CurrencySaveBinderSettings(other) {}

void CurrencySaveBinder::Awake() {
  // The trace names each bound wallet by its currency.
  for (auto [wallet, currency] :
       {std::pair{m_coinMoney.Get(), "Coin"}, std::pair{m_gemMoney.Get(), "Gem"},
        std::pair{m_cupMoney.Get(), "Cup"}}) {
    if (wallet && wallet->m_currencyName.empty()) wallet->m_currencyName = currency;
  }
  if (MoneyController* cups = m_cupMoney.Get()) {
    cupSaved_ = cups->UpdateSaveMoney.Connect(
        [](MoneyController& w) { MinigameSaveStore::SetCups(w.m_totalMoney); });
  }
  if (MoneyController* coins = m_coinMoney.Get()) {
    coinSaved_ = coins->UpdateSaveMoney.Connect(
        [](MoneyController& w) { MinigameSaveStore::SetCoins(w.m_totalMoney); });
  }
  if (MoneyController* gems = m_gemMoney.Get()) {
    gemSaved_ = gems->UpdateSaveMoney.Connect(
        [](MoneyController& w) { MinigameSaveStore::SetGems(w.m_totalMoney); });
  }
}

void CurrencySaveBinder::Start() {
  if (MoneyController* cups = m_cupMoney.Get()) {
    Load(*cups, MinigameSaveStore::GetCups(), 0.0, "cups");
  }
  if (MoneyController* coins = m_coinMoney.Get()) {
    // The coin getter takes its default as text, so a default of 50 is passed as "50".
    const std::string defaultText = std::to_string(coins->m_defaultValue);
    Load(*coins, MinigameSaveStore::GetCoins(defaultText), coins->m_defaultValue, "coins");
  }
  if (MoneyController* gems = m_gemMoney.Get()) {
    Load(*gems, MinigameSaveStore::GetGems(), 0.0, "gems");
  }
}

}  // namespace frame
