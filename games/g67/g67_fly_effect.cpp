#include "games/g67/g67_fly_effect.h"

#include <fmt/format.h>

#include "games/g67/g67_dollars_manager.h"

namespace g67 {

void G67_FlyEffect::Start() { wallet_ = engine::Ref<G67_DollarsManager>(G67_DollarsManager::Instance()); }

G67_DollarsManager* G67_FlyEffect::Wallet() const {
  if (G67_DollarsManager* wallet = wallet_.Get()) return wallet;
  return G67_DollarsManager::Instance();
}

void G67_FlyEffect::PlayGain(double /*amount*/) {
  Play();
  AfterPlay();
}

void G67_CupFlyEffect::AfterPlay() {
  if (const G67_DollarsManager* wallet = Wallet()) m_beforeAmount = m_afterAmount = wallet->GetCups();
}

void G67_KeyCounterEffect::AfterPlay() {
  if (const G67_DollarsManager* wallet = Wallet()) m_beforeAmount = m_afterAmount = wallet->GetKeys();
}

void G67_KeyCounterEffect::RefreshKeyText() {
  engine::Text* text = _currentKeyText.Get();
  const G67_DollarsManager* wallet = Wallet();
  if (!text || !wallet) return;
  text->SetText(fmt::format(fmt::runtime(kCountFormat), wallet->GetKeys()));
}

void G67_KeyCounterEffect::OnEnable() {
  keysChanged_ = G67_DollarsManager::KeysChanged.Connect([this] { RefreshKeyText(); });
}

void G67_KeyCounterEffect::OnDisable() { keysChanged_.Disconnect(); }

}  // namespace g67
