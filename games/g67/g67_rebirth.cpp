/*
 * Copies the rebirth settings on awake, fills the unset manager references in Start, and then
 * carries out each rebirth within one DoRebirth call. That call turns down a missing or too poor
 * wallet before it touches anything. It then resets the upgrades through the managers, takes the
 * price, raises it, and only then tells the listeners, sound, confetti and analytics.
 */
#include "games/g67/g67_rebirth.h"

#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/run_statics.h"
#include "frame/analytics/analytics_logger.h"
#include "frame/audio/audio_manager.h"
#include "frame/constants/game_constants.h"
#include "frame/minigames/minigame_registry.h"
#include "frame/trace/game_trace.h"
#include "games/g67/g67_character_heal.h"
#include "games/g67/g67_character_speed.h"
#include "games/g67/g67_dollar_wallet.h"
#include "games/g67/g67_dollars_manager.h"
#include "games/g67/g67_notify_manager.h"
#include "games/g67/g67_saturate.h"

namespace g67 {
namespace {
const engine::RunStaticsReset kRunReset{"G67_Rebirth", &G67_Rebirth::ResetStatics};
}  // namespace

void G67_Rebirth::OnSingletonAwake() {
  settings_ = G67_Tuning::Get().rebirth;
  rebirthPrice = settings_.rebirthPrice;
}

void G67_Rebirth::Start() {
  if (!_notifyManager) _notifyManager = engine::Ref<G67_NotifyManager>(G67_NotifyManager::Instance());
  if (!_heal) _heal = engine::Ref<G67_CharacterHeal>(G67_CharacterHeal::Instance());
  if (!_speed) _speed = engine::Ref<G67_CharacterSpeed>(G67_CharacterSpeed::Instance());
  if (!_dollars) _dollars = engine::Ref<G67_DollarsManager>(G67_DollarsManager::Instance());
  if (_Confetti1 && _Confetti2) {
    SetConfetti(false);
  } else {
    engine::Log::Debug(gameObject().name(), "a confetti object is missing");
  }
}

void G67_Rebirth::SetConfetti(bool on) {
  if (engine::GameObject* c = _Confetti1.Get()) c->SetActive(on);
  if (engine::GameObject* c = _Confetti2.Get()) c->SetActive(on);
}

bool G67_Rebirth::DoRebirth() {
  G67_DollarWallet* wallet = G67_DollarWallet::Current();
  // Nothing is changed above this check, so a refusal has nothing to undo.
  if (!wallet || !wallet->CanAfford(rebirthPrice)) {
    if (G67_NotifyManager* notify = _notifyManager.Get()) {
      notify->ShowTop(kRefusalText, G67_NotifyManager::kRed, G67_DollarWallet::kNoticeSeconds);
    }
    return false;
  }
  G67_DollarsManager* upgrades = _dollars.Get();
  if (upgrades) upgrades->_mapMultiplyDollar = 1.0f;
  if (G67_CharacterSpeed* speed = _speed.Get()) speed->ResetSpeed();
  if (G67_CharacterHeal* heal = _heal.Get()) heal->ResetHealthToBase();
  if (upgrades) upgrades->ResetDollarReward();
  currentRebirths += 1;
  rewardMultiplier += settings_.multiplierStep;
  // Must run before rebirthPrice is raised below: the player pays the price that was checked, not
  // the next one.
  wallet->AddDollars(-static_cast<std::int64_t>(ClampToInt32(rebirthPrice)));
  // The product is a float, so above 16,777,216 not every whole price can be reached.
  rebirthPrice = SaturateToInt32(std::floor(static_cast<float>(rebirthPrice) * settings_.priceFactor));
  const std::int64_t upgrade = G67_Tuning::Get().wallet.upgradePrice;
  if (upgrades) upgrades->SetPrices(upgrade, upgrade, upgrade);
  // Raised after the count, multiplier and prices are updated, so listeners read the new values.
  Rebirthed.Raise();
  if (frame::AudioManager* audio = frame::AudioManager::Instance()) audio->PlayPetUnlockedSound();
  // A confetti routine still waiting from an earlier rebirth would otherwise switch the new
  // confetti off too soon.
  StopRoutine(confetti_);
  confetti_ = StartRoutine(ConfettiRoutine());
  frame::AnalyticsLogger::LogEvent(
      frame::GameConstants::GetPlayerRebirthEvent(frame::MiniGameRegistry::CurrentLogName()),
      {{std::string(kRebirthIndexParam), std::to_string(currentRebirths)}});
  frame::GameTrace::WriteFormat("rebirth", "{} price={}", currentRebirths, rebirthPrice);
  return true;
}

engine::Routine G67_Rebirth::ConfettiRoutine() {
  SetConfetti(true);
  co_await engine::WaitForSeconds{settings_.confettiSeconds};
  SetConfetti(false);
}

}  // namespace g67
