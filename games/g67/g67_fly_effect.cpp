/*
 * Plays a counter's gain animation and keeps its count-up and key text in line with the scene
 * wallet. PlayGain starts the shared effect, then calls AfterPlay, where the cup and key variants
 * replace its amounts.
 */
#include "games/g67/g67_fly_effect.h"

#include <fmt/format.h>

#include "games/g67/g67_dollar_wallet.h"

namespace g67 {

void G67_FlyEffect::PlayGain(double /*amount*/) {
  Play();
  AfterPlay();
}

void G67_CupFlyEffect::AfterPlay() {
  if (const G67_DollarWallet* wallet = G67_DollarWallet::Current()) m_beforeAmount = m_afterAmount = wallet->GetCups();
}

void G67_KeyCounterEffect::AfterPlay() {
  if (const G67_DollarWallet* wallet = G67_DollarWallet::Current()) m_beforeAmount = m_afterAmount = wallet->GetKeys();
}

void G67_KeyCounterEffect::RefreshKeyText() {
  engine::Text* text = _currentKeyText.Get();
  const G67_DollarWallet* wallet = G67_DollarWallet::Current();
  if (!text || !wallet) return;
  text->SetText(fmt::format(fmt::runtime(kCountFormat), wallet->GetKeys()));
}

void G67_KeyCounterEffect::OnEnable() {
  // The handler holds this object's pointer, so OnDisable cuts the connection.
  keysChanged_ = G67_DollarWallet::KeysChanged.Connect([this] { RefreshKeyText(); });
}

void G67_KeyCounterEffect::OnDisable() { keysChanged_.Disconnect(); }

}  // namespace g67
