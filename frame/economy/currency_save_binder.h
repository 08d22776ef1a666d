#pragma once
// Loads the wallets of a mini-game (coins, gems, cups) from the per-mini-game
// save store before the first frame and writes each back on every change.
// Each wallet is optional and, when it has no currency name yet, is named
// "Coin", "Gem" or "Cup" for the trace; the coin wallet's m_defaultValue is
// what a new player starts with. A saved amount that is not a finite number
// is logged and read as 0 (the wallet's default for coins).
//
// Keys follow SaveStore::CurrentMinigame at the moment of each load and save.

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "frame/economy/money_controller.h"

namespace frame {

// The scene data of the binder, set before the component awakes; a copy of
// the binder takes it whole.
struct CurrencySaveBinderSettings {
  engine::Ref<MoneyController> m_coinMoney;
  engine::Ref<MoneyController> m_gemMoney;
  engine::Ref<MoneyController> m_cupMoney;
  bool operator==(const CurrencySaveBinderSettings&) const = default;
};

class CurrencySaveBinder : public engine::Component, public CurrencySaveBinderSettings {
 public:
  using Settings = CurrencySaveBinderSettings;

  CurrencySaveBinder() = default;
  // Copies the settings; the copy listens to the wallets once it awakes.
  CurrencySaveBinder(const CurrencySaveBinder& other);

  const Settings& settings() const { return *this; }
  Settings& settings() { return *this; }

  void Awake() override;  // subscribes to the wallets' save events
  void Start() override;  // loads cups, coins, gems

 private:
  engine::ScopedConnection coinSaved_;
  engine::ScopedConnection gemSaved_;
  engine::ScopedConnection cupSaved_;
};

}  // namespace frame
