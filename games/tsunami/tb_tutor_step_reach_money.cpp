/*
 * Compares the wallet's total with the target, once in IsDone and then on the changes the wallet
 * reports.
 */
#include "games/tsunami/tb_tutor_step_reach_money.h"

namespace tsunami {

bool TB_TutorStepReachMoney::IsDone() {
  const frame::MoneyController* wallet = m_moneyController.Get();
  return wallet && wallet->m_totalMoney >= static_cast<double>(kTarget);
}

void TB_TutorStepReachMoney::OnBegin() {
  frame::MoneyController* wallet = m_moneyController.Get();
  if (!wallet) return;
  change_ = wallet->UpdateSaveMoney.Connect([this](frame::MoneyController& w) {
    if (w.m_totalMoney < static_cast<double>(kTarget)) return;
    // Cut before finishing, so a later wallet change cannot pass the step twice.
    change_.Disconnect();
    Finish(true, 0);
  });
}

}  // namespace tsunami
