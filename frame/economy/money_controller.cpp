/*
 * Routes each change made by adding, spending, banking or resetting through ChangeTotal, which
 * stores, traces and announces the new total before the counter is refreshed. Potential money is
 * kept apart: it is recomputed or set, shown through the view, and reaches the total only when
 * banked.
 */
#include "frame/economy/money_controller.h"

#include "engine/core/game_object.h"
#include "frame/trace/game_trace.h"

namespace frame {

MoneyController::MoneyController(const MoneyController& other)
    : engine::Component(other), IMultiplierTarget(other), MoneyControllerSettings(other) {}

const std::string& MoneyController::CurrencyName() const {
  return m_currencyName.empty() ? gameObject().name() : m_currencyName;
}

void MoneyController::ChangeTotal(double value) {
  const double before = m_totalMoney;
  m_totalMoney = value;
  // Only a real change is traced, but the event below is raised even for an equal value, so Add(0)
  // still raises it.
  if (before != value)
    GameTrace::WriteFormat("wallet", "{} {} -> {}", CurrencyName(), before, value);
  UpdateSaveMoney.Raise(*this);
}

void MoneyController::AddMultiplier(double value) {
  m_moneyMultiplier += value;
}

double MoneyController::ComputeBasePotential() {
  return 0.0;
}

void MoneyController::Add(double amount, bool refreshText) {
  ChangeTotal(m_totalMoney + amount);
  if (refreshText) ShowTotal(m_totalMoney);
}

bool MoneyController::TrySpend(double price) {
  // Equality passes: a price of 100 against a total of 100 leaves 0.
  if (price > m_totalMoney) {
    OnPurchaseFailure.Raise();
    return false;
  }
  Add(-price, true);
  return true;
}

void MoneyController::ResetTotal() {
  ChangeTotal(0.0);
  ShowTotal(m_totalMoney);
}

void MoneyController::ShowTotal(double value) {
  MoneyView* view = m_view.Get();
  if (!view) return;
  if (engine::Text* text = view->m_totalCoinTxt.Get()) MoneyView::FormatMoney(value, *text, true);
}

void MoneyController::RefreshPotential() {
  const double potential = m_moneyMultiplier * ComputeBasePotential();
  // Base 20 with multiplier 1.5 gives 30; while that holds, repeated calls leave the counter
  // alone.
  if (potential != m_currentPotentialMoney) SetPotential(potential);
}

void MoneyController::SetPotential(double value) {
  m_currentPotentialMoney = value;
  if (MoneyView* view = m_view.Get()) view->ShowPotential(value);
}

void MoneyController::BankPotential(bool refreshText) {
  Add(m_currentPotentialMoney, refreshText);
}

void MoneyController::ResetPotential() {
  SetPotential(0.0);
}

}  // namespace frame
