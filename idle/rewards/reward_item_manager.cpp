/*
 * Runs the board on three records that move together: the seconds left of the budget, the seconds
 * left per cell and the saved state string. Init builds the cells and turns the saved budget into
 * cell times; after that Update and Show both pass elapsed seconds through CountDown to
 * UpdateCell, which alone turns a counting cell ready. Claim pays and marks a ready cell, and the
 * last claim ends in ResetBoard, which stops the counting. next_ and ready_ follow these changes
 * so that RefreshRedDot can show the dot or plan its return.
 */
#include "idle/rewards/reward_item_manager.h"

#include <cmath>
#include <cstddef>
#include <string>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "frame/audio/audio_manager.h"
#include "frame/effects/particle_manager.h"
#include "frame/save/minigame_save_store.h"

namespace idle {

namespace {

std::size_t At(int index) { return static_cast<std::size_t>(index); }

// Init and Show use the same rounding: at 10.3 s Init sets m_nextTime to 11, and Update counts the
// first second once the clock has passed 11.
int GameSecondCeiling() { return static_cast<int>(std::ceil(engine::Time::timeAsDouble())); }

void PlayConfetti() {
  if (frame::ParticleManager* particles = frame::ParticleManager::Instance()) particles->PlayConfetti();
}

}  // namespace

// Tests the reward list only, so a longer list also passes for index 12; Cell adds the kCells
// bound for m_items. The sign test must come before the unsigned cast.
bool RewardItemManager::HasEntry(int index) const {
  return m_rewardData && index >= 0 && At(index) < m_rewardData->m_rewards.size();
}

// Null also when no template built the cells; Init and UpdateCell then still keep states and
// times, just without a display.
RewardItemCell* RewardItemManager::Cell(int index) const {
  return index >= 0 && index < kCells ? m_items[At(index)].Get() : nullptr;
}

void RewardItemManager::Init() {
  if (initialized_) {
    engine::Log::Debug(gameObject().name(), "the board is already built");
    return;
  }
  initialized_ = true;
  // Only time spent in this scene is play time.
  m_nextTime = GameSecondCeiling();
  unclaimed_ = 0;
  const std::size_t entries = m_rewardData ? m_rewardData->m_rewards.size() : 0;
  if (entries < static_cast<std::size_t>(kCells)) {
    engine::Log::Error(gameObject().name(), "the reward list has {} of the {} board entries: the cells without one are hidden",
                       entries, kCells);
  }
  if (!m_itemAddonTemplate) engine::Log::Error(gameObject().name(), "no cell template: the board has no cells");
  engine::Runtime& runtime = gameObject().runtime();
  engine::Transform* parent = m_contentTransform ? &m_contentTransform->transform() : nullptr;
  for (int i = 0; i < kCells && m_itemAddonTemplate; ++i) {
    engine::GameObject& go = runtime.Instantiate(m_itemAddonTemplate, parent, "Reward" + std::to_string(i));
    RewardItemCell* cell = go.GetComponent<RewardItemCell>();
    if (!cell) cell = &go.AddComponent<RewardItemCell>();
    m_items[At(i)] = engine::Ref<RewardItemCell>(cell);
    // A hidden cell gets its index but no Setup and no click connection.
    if (!HasEntry(i)) {
      cell->m_id = i;
      go.SetActive(false);
      continue;
    }
    cell->Setup(i, m_rewardData->m_rewards[At(i)]);
    connections_.Add(cell->OnRewardClicked.Connect([this](int index) { Claim(index); }));
  }

  m_rewardState = frame::MinigameSaveStore::GetPlaytimeRewardStates();
  m_trueInverseTime = frame::MinigameSaveStore::GetPlaytimeRewardTimeLeft();
  if (m_trueInverseTime < 0 || m_trueInverseTime > kBudgetSeconds) {
    engine::Log::Error(gameObject().name(), "saved seconds left {} lie outside 0..{}: taken as {}",
                       m_trueInverseTime, kBudgetSeconds, m_trueInverseTime < 0 ? 0 : kBudgetSeconds);
    m_trueInverseTime = m_trueInverseTime < 0 ? 0 : kBudgetSeconds;
  }
  // Only grows: a short or empty save is padded with counting cells, while the fifty characters
  // written by ResetBoard stay as they are.
  if (m_rewardState.size() < static_cast<std::size_t>(kCells)) m_rewardState.resize(At(kCells), kCounting);
  for (int i = 0; i < kCells; ++i) {
    if (!HasEntry(i)) continue;
    RewardItemCell* cell = Cell(i);
    const char state = m_rewardState[At(i)];
    if (state == kClaimed) {
      if (cell) cell->ShowClaimed();
      next_ = i + 1;
      continue;
    }
    ++unclaimed_;
    if (state == kReady) {
      if (cell) cell->ShowReady();
      next_ = i + 1;
      ++ready_;
    }
  }
  // Must come before ScheduleCountdowns: with counting_ false, UpdateCell leaves the claimed looks
  // alone.
  if (unclaimed_ == 0) ResetBoard();
  ScheduleCountdowns();
  RefreshRedDot();
}

void RewardItemManager::ScheduleCountdowns() {
  // With 3200 s left, 400 s have been played: cell 3 (450 s) gets 50 s, while cells 0 to 2 get
  // zero or less and turn ready unless already ready or claimed.
  const int elapsed = kBudgetSeconds - m_trueInverseTime;
  for (int i = 0; i < kCells; ++i) UpdateCell(i, kReadyTimes[At(i)] - elapsed);
}

void RewardItemManager::UpdateCell(int index, int remaining) {
  // A reset board keeps its looks until the next scene.
  if (!counting_ || !HasEntry(index)) return;
  RewardItemCell* cell = Cell(index);
  const char state = m_rewardState[At(index)];
  // Ready and claimed cells ignore the value passed, which is why CountDown can hand in every
  // cell.
  if (state == kClaimed || state == kReady || (cell && (cell->m_received || cell->m_canClick))) return;
  m_times[At(index)] = remaining;
  if (remaining > 0) {
    if (cell) cell->ShowCountdown(remaining);
    return;
  }
  m_times[At(index)] = 0;
  if (cell) cell->ShowReady();
  m_rewardState[At(index)] = kReady;
  SaveState();
  // Ready times rise with the index and the callers go upwards, so after a large step next_ is one
  // past the last cell that turned ready.
  next_ = index + 1;
  ++ready_;
}

void RewardItemManager::CountDown(int seconds) {
  m_trueInverseTime -= seconds;
  for (int i = 0; i < kCells; ++i) UpdateCell(i, m_times[At(i)] - seconds);
}

void RewardItemManager::Update() {
  if (!counting_ || !initialized_) return;
  m_currentTimeFloat = engine::Time::time();
  if (engine::Time::timeAsDouble() <= m_nextTime) return;
  // At most one counted second per frame: a long frame counts one.
  ++m_nextTime;
  CountDown(1);
}

void RewardItemManager::Show() {
  BasePopup::Show();
  redDot_.Kill();
  // A reset board waits for the next scene: it counts nothing more.
  if (!counting_ || !initialized_) return;
  const int t = GameSecondCeiling();
  // With m_nextTime at 11 and a clock of 40.2, t is 41 and 30 s are counted at once. Moving
  // m_nextTime to t keeps Update from counting them again.
  if (t > m_nextTime) {
    CountDown(t - m_nextTime);
    m_nextTime = t;
  }
}

void RewardItemManager::OnDeactivate() {
  if (!initialized_) return;
  frame::MinigameSaveStore::SetPlaytimeRewardTimeLeft(m_trueInverseTime);
  RefreshRedDot();
}

void RewardItemManager::OnDispose() {
  redDot_.Kill();
  BasePopup::OnDispose();
}

void RewardItemManager::Claim(int index) {
  RewardItemCell* cell = Cell(index);
  if (!HasEntry(index) || !cell || !cell->m_canClick || cell->m_received) return;
  cell->ShowClaimed();
  --unclaimed_;
  --ready_;
  GrantReward(m_rewardData->m_rewards[At(index)]);
  // The last claim is never stored as claimed, since ResetBoard has just saved every cell as
  // counting.
  if (unclaimed_ == 0) {
    ResetBoard();
    return;
  }
  m_rewardState[At(index)] = kClaimed;
  SaveState();
}

void RewardItemManager::ResetBoard() {
  m_trueInverseTime = kBudgetSeconds;
  m_rewardState.assign(At(kResetStateLength), kCounting);
  SaveState();
  frame::MinigameSaveStore::SetPlaytimeRewardTimeLeft(m_trueInverseTime);
  counting_ = false;
  ready_ = 0;
  next_ = -1;
}

void RewardItemManager::SaveState() { frame::MinigameSaveStore::SetPlaytimeRewardStates(m_rewardState); }

// The delay only shows the dot; the cell itself turns ready when Show catches up. With cells 0 to
// 2 claimed and 50 s left on cell 3, next_ is 3 and the dot returns after 50 s.
void RewardItemManager::RefreshRedDot() {
  RewardRedDot* dot = m_counter.Get();
  if (!dot) return;
  redDot_.Kill();
  if (ready_ > 0) {
    dot->Show(true);
    return;
  }
  dot->Show(false);
  if (next_ < 0 || next_ >= kCells || !HasEntry(next_)) return;
  const engine::Ref<RewardRedDot> ref(dot);
  redDot_ = engine::tween::Delay(static_cast<float>(m_times[At(next_)])).OnComplete([ref] {
    if (RewardRedDot* d = ref.Get()) d->Show(true);
  });
}

void RewardItemManager::GrantReward(const RewardInfo& reward) {
  const double amount = static_cast<double>(reward.m_amount);
  // The confetti plays before the effect is looked up, so it also appears when a missing effect
  // leaves only the error line.
  const auto fly = [&](const engine::Ref<frame::MoneyFlyEffect>& effect, std::string_view what) {
    PlayConfetti();
    if (frame::MoneyFlyEffect* e = effect.Get()) {
      e->AddAndPlay(amount);
    } else {
      engine::Log::Error(gameObject().name(), "no {} fly effect: {} {} not paid", what, reward.m_amount, what);
    }
  };
  switch (reward.type()) {
    case RewardType::COIN:
      fly(m_coinAnim, "coin");
      break;
    case RewardType::GEM:
      fly(m_gemAnim, "gem");
      break;
    case RewardType::PET:
      if (frame::AudioManager* audio = frame::AudioManager::Instance()) audio->PlayCongratsSound();
      if (HatchEggPopup* popup = m_petPopup.Get()) {
        popup->GivePet(reward.m_petId, this);
      } else {
        engine::Log::Error(gameObject().name(), "no hatch popup: pet {} not given", reward.m_petId);
      }
      break;
    case RewardType::CUP:
      PlayConfetti();
      if (frame::MoneyController* cup = m_cup.Get()) {
        cup->Add(amount, true);
      } else {
        engine::Log::Error(gameObject().name(), "no cup wallet: {} cups not paid", reward.m_amount);
      }
      break;
  }
}

}  // namespace idle
