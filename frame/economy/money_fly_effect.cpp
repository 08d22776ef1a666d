/*
 * Adds a gain to a wallet and plays it as two routines. AddAndPlay records the totals before and
 * after, then Play starts FlySequence, which bursts the icons, starts CountUpSequence and launches
 * the flights; each flight ends in Arrive. The count-up moves m_beforeAmount towards
 * m_afterAmount, so both fields must be set before Play. The two handles let a new play stop the
 * previous routines.
 */
#include "frame/economy/money_fly_effect.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/tween/transform_tweens.h"
#include "frame/audio/audio_manager.h"
#include "frame/util/wait_cache.h"

namespace frame {
namespace {
constexpr const char* kContext = "MoneyFlyEffect";
}  // namespace

MoneyFlyEffect::MoneyFlyEffect(const MoneyFlyEffect& other)
    : engine::Component(other), MoneyFlyEffectSettings(other) {}

void MoneyFlyEffect::Awake() {
  // The count divides the time below and the gain in CountUpSequence, so zero must not get
  // through.
  if (m_increasePhases < 1) {
    engine::Log::Warning(kContext, "{}: {} count-up steps; counting up in one step", name(),
                         m_increasePhases);
    m_increasePhases = 1;
  }
  motions_.assign(m_moneyGraphics.size(), engine::Tween());
  stepWait_ = engine::WaitForSeconds{m_increaseTime / static_cast<float>(m_increasePhases)};
  if (!HasIcons()) {
    engine::Log::Warning(kContext, "{}: no icons to fly; gains will show at once", name());
  }
}

bool MoneyFlyEffect::HasIcons() const {
  return std::any_of(m_moneyGraphics.begin(), m_moneyGraphics.end(),
                     [](const engine::Ref<engine::GameObject>& icon) { return bool(icon); });
}

void MoneyFlyEffect::ShowCounter(double value) {
  if (MoneyController* wallet = m_controller.Get()) wallet->ShowTotal(value);
}

void MoneyFlyEffect::AddAndPlay(double amount) {
  MoneyController* wallet = m_controller.Get();
  if (!wallet) {
    engine::Log::Error(kContext, "{}: no wallet; {} not added", name(), amount);
    return;
  }
  // Read before the addition; m_afterAmount is read after the event, so it includes whatever a
  // listener did to the total.
  m_beforeAmount = wallet->m_totalMoney;
  wallet->m_totalMoney += amount;
  wallet->UpdateSaveMoney.Raise(*wallet);
  m_afterAmount = wallet->m_totalMoney;
  Play();
}

void MoneyFlyEffect::Play() {
  // Stops the routines only; tweens still moving from an earlier play are killed icon by icon in
  // the burst.
  StopRoutine(fly_);
  StopRoutine(countUp_);
  fly_ = {};
  countUp_ = {};
  if (!HasIcons()) {
    // Nothing to wait for: the counter shows where the count-up would end.
    if (MoneyController* wallet = m_controller.Get()) wallet->ShowTotal(wallet->m_totalMoney);
    return;
  }
  fly_ = StartRoutine(FlySequence());
}

engine::Routine MoneyFlyEffect::FlySequence() {
  ShowCounter(m_beforeAmount);
  motions_.resize(m_moneyGraphics.size());

  // Burst.
  engine::Tween lastBurst;
  for (std::size_t i = 0; i < m_moneyGraphics.size(); ++i) {
    engine::GameObject* icon = m_moneyGraphics[i].Get();
    if (!icon) continue;
    icon->SetActive(true);
    motions_[i].Kill();
    const engine::Vec2 p = engine::Random::InsideUnitCircle();
    motions_[i] =
        engine::tween::LocalMove(icon->transform(), {kBurstRadius * p.x, kBurstRadius * p.y, 0.0f},
                                 kBurstSeconds)
            .From(glm::vec3(0.0f))
            .SetEase(engine::Ease::InQuad);
    // The bursts start together and last equally long, so waiting for one of them covers the rest.
    lastBurst = motions_[i];
  }
  // A named wait: the compiler mishandles a temporary whose lambda holds
  // more than a pointer in a co_await expression.
  const engine::WaitWhile bursting{[lastBurst] { return lastBurst.IsActive(); }};
  co_await bursting;

  // Runs beside the flights. Its 1 s delay equals one flight, so the first step comes about when
  // icon 0 lands.
  countUp_ = StartRoutine(CountUpSequence());

  // Flight to the counter icon, in the icons' parent's space.
  engine::GameObject* target = m_moneyTarget.Get();
  if (!target) engine::Log::Warning(kContext, "{}: no counter icon to fly to", name());
  const engine::Transform* parent = nullptr;
  for (const auto& icon : m_moneyGraphics) {
    if (engine::GameObject* go = icon.Get()) {
      parent = go->transform().parent();
      break;
    }
  }
  glm::vec3 end(0.0f);
  if (target) {
    // LocalMove works in the parent's space, so the target's world position is converted; without
    // a parent the two spaces coincide.
    end = parent ? parent->InverseTransformPoint(target->transform().position())
                 : target->transform().position();
  }
  // The callback may run after this component is gone, so it asks the Ref instead of using this.
  const engine::Ref<MoneyFlyEffect> self(this);
  for (std::size_t i = 0; i < m_moneyGraphics.size(); ++i) {
    engine::GameObject* icon = m_moneyGraphics[i].Get();
    if (!icon) continue;
    if (!target) {
      icon->SetActive(false);
      continue;
    }
    motions_[i] = engine::tween::LocalMove(icon->transform(), end, kFlySeconds)
                      .SetEase(engine::Ease::InQuart)
                      .SetDelay(static_cast<float>(i) * kFlyStagger)
                      .SetLink(*icon)
                      .OnComplete([self, i] {
                        if (MoneyFlyEffect* effect = self.Get()) effect->Arrive(i);
                      });
  }
  fly_ = {};
}

void MoneyFlyEffect::Arrive(std::size_t index) {
  if (m_playSound) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayCoinCollectSound();
  }
  if (index < m_moneyGraphics.size()) {
    if (engine::GameObject* icon = m_moneyGraphics[index].Get()) icon->SetActive(false);
  }
  if (engine::GameObject* target = m_moneyTarget.Get()) {
    // Starting from 1 keeps overlapping pulses from growing on each other: icons land 0.05 s apart
    // and a pulse takes 0.2 s.
    engine::tween::Scale(target->transform(), glm::vec3(kPulseScale), kPulseSeconds)
        .From(glm::vec3(1.0f))
        .SetEase(engine::Ease::Linear)
        .SetLoops(2, engine::LoopType::Yoyo);
  }
}

engine::Routine MoneyFlyEffect::CountUpSequence() {
  // A gain of 300 in 30 phases counts by 10. A gain of 12 would give 0.4, so it counts by 1 and
  // ends after 12 steps.
  const double step =
      std::max((m_afterAmount - m_beforeAmount) / static_cast<double>(m_increasePhases), 1.0);
  co_await WaitCache::Get(kCountUpDelay);
  while (m_beforeAmount < m_afterAmount) {
    m_beforeAmount = std::min(m_beforeAmount + step, m_afterAmount);
    ShowCounter(m_beforeAmount);
    co_await stepWait_;
  }
  // Reads the wallet again, so changes made during the count show up too.
  if (MoneyController* wallet = m_controller.Get()) wallet->ShowTotal(wallet->m_totalMoney);
  countUp_ = {};
}

}  // namespace frame
