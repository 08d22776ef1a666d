#pragma once
// A wallet: the player's amount of one currency in the current mini-game
// (coins, gems or cups), with the potential money of the climb games (what
// the current climb or jump would pay, times the wallet's multiplier) shown
// on a separate counter and banked into the total later.
//
// Every change of the total raises UpdateSaveMoney, which the save binder
// (CurrencySaveBinder) turns into a write of the per-mini-game store, and
// writes "game wallet <currency> <old> -> <new>" to the session trace. A
// price above the total is refused and raises OnPurchaseFailure; the caller
// shows its own toast.
//
//   if (!coins.TrySpend(price)) return;     // not enough: nothing charged
//   coins.Add(reward, /*refreshText=*/true);
//
// Derived wallets compute their base potential (ComputeBasePotential) and
// call RefreshPotential every physics step.

#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "frame/economy/money_view.h"
#include "frame/economy/multiplier_target.h"

namespace frame {

// The scene data of a wallet, set before the component awakes; a copy of the
// wallet takes it whole.
struct MoneyControllerSettings {
  engine::Ref<MoneyView> m_view;
  // Applied to the base potential; pets raise it through AddMultiplier.
  double m_moneyMultiplier = 1.0;
  // What a new player starts with (the save binder's default for coins).
  int m_defaultValue = 0;
  // The currency's name in the trace ("Coin"); the save binder names the
  // wallets it binds when they have none, else the object's name is used.
  std::string m_currencyName;
  bool operator==(const MoneyControllerSettings&) const = default;
};

class MoneyController : public engine::Component,
                        public IMultiplierTarget,
                        public MoneyControllerSettings {
 public:
  using Settings = MoneyControllerSettings;

  MoneyController() = default;
  // Copies the settings; the copy starts with nothing in it.
  MoneyController(const MoneyController& other);

  const Settings& settings() const { return *this; }
  Settings& settings() { return *this; }

  // Potential money of the current climb or jump.
  double m_currentPotentialMoney = 0.0;
  // The amount; 0 until the save binder loads it.
  double m_totalMoney = 0.0;
  // After every change of m_totalMoney, with this wallet.
  engine::Event<MoneyController&> UpdateSaveMoney;
  // When a price is not covered.
  engine::Event<> OnPurchaseFailure;
  const std::string& CurrencyName() const;

  void AddMultiplier(double value) override;
  // What the current climb or jump pays before the multiplier; 0 here.
  virtual double ComputeBasePotential();

  // Adds amount (negative to charge) and raises UpdateSaveMoney; with
  // refreshText the total counter shows the new total.
  void Add(double amount, bool refreshText);
  // A price above the total raises OnPurchaseFailure and returns false,
  // charging nothing; otherwise charges it (counter refreshed).
  bool TrySpend(double price);
  bool CanAfford(double price) const { return price <= m_totalMoney; }
  // Total back to 0, saved and shown.
  void ResetTotal();
  // Writes value into the total counter, leaving the total as it is (a
  // count-up shows the values in between).
  void ShowTotal(double value);

  // Multiplier times base potential; set only when it changed.
  void RefreshPotential();
  void SetPotential(double value);
  // Adds the potential money to the total (the potential stays).
  void BankPotential(bool refreshText);
  // Potential 0: the jump-coin counter hides.
  void ResetPotential();

  void SetMultiplier(double value) { m_moneyMultiplier = value; }
  void ResetMultiplier() { m_moneyMultiplier = 1.0; }

 private:
  // The total becomes value: traced, then UpdateSaveMoney.
  void ChangeTotal(double value);
};

// A wallet without potential money.
class PlainMoneyController : public MoneyController {};

}  // namespace frame
