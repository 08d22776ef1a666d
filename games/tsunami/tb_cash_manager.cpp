/*
 * Keeps the dollar, cup and key balances and registers itself as the current wallet from awake to
 * destroy. Dollar and cup changes go through shared wallet functions that receive the balance by
 * reference, while keys are added, shown and announced here.
 */
#include "games/tsunami/tb_cash_manager.h"

#include "engine/input/input.h"
#include "frame/trace/game_trace.h"
#include "games/g67/g67_fly_effect.h"
#include "games/g67/g67_notify_manager.h"
#include "games/g67/g67_rebirth.h"
#include "games/g67/g67_saturate.h"

namespace tsunami {

void TB_CashManager::OnSingletonAwake() { Install(*this, *this); }

void TB_CashManager::OnSingletonDestroy() { Uninstall(*this); }

void TB_CashManager::Start() {
  if (!_notifyManager) _notifyManager = engine::Ref<g67::G67_NotifyManager>(g67::G67_NotifyManager::Instance());
  if (!_rebirth) _rebirth = engine::Ref<g67::G67_Rebirth>(g67::G67_Rebirth::Instance());
}

#ifndef NDEBUG
void TB_CashManager::Update() {
  if (engine::Input::GetKeyDown(engine::KeyCode::K)) AddDollars(kDevKeyDollars);
  if (engine::Input::GetKeyDown(engine::KeyCode::L)) AddDollars(-kDevKeyDollars);
}
#endif

void TB_CashManager::AddDollars(std::int64_t delta) {
  // The cap comes from the rebirth, looked up on each call so that it follows the current price.
  // The trace reads the balance after the call, so it holds the amount left by the cut.
  if (AddCappedDollars(_currentDollars, delta, RebirthCap(_rebirth.Get()), _notifyManager.Get(), _rewardUI.Get())) {
    frame::GameTrace::WriteFormat("dollars_capped", "amount={}", _currentDollars);
  }
}

void TB_CashManager::RewardCashForADs(int value) { AddUncappedDollars(_currentDollars, value, _rewardUI.Get()); }

void TB_CashManager::AddCups(int n) { AddCupsTo(_currentCup, n, _cupUI.Get()); }

void TB_CashManager::AddKeys(int delta) {
  // Widened to 64 bits before adding, so 2147483647 + 1 is clamped instead of overflowing an int.
  _currentKey = g67::ClampToInt32(static_cast<std::int64_t>(_currentKey) + delta);
  if (delta <= 0) {
    if (g67::G67_KeyLeftFlyEffect* fly = _keyLeftUI.Get()) fly->PlayGain(delta);
    if (g67::G67_NotifyManager* notify = _notifyManager.Get()) {
      notify->ShowCenter(kNoKeysText, g67::G67_NotifyManager::kRed, kNoticeSeconds);
    }
  } else if (g67::G67_KeyFlyEffect* fly = _keyUI.Get()) {
    fly->PlayGain(delta);
  }
  KeysChanged.Raise();
}

}  // namespace tsunami
