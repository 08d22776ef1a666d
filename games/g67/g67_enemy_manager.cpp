/*
 * Times the enemy waves and lets the enemies out. Update adds up frame time and calls SpawnWave
 * when the interval is over; _waveCount then decides the kind of wave. A normal wave takes one
 * enemy from the pool, while a special or festive one starts a routine that works through a list.
 * specialWaveRunning holds Update back until that routine ends.
 */
#include "games/g67/g67_enemy_manager.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/singleton.h"
#include "engine/core/time.h"
#include "frame/trace/game_trace.h"
#include "games/g67/g67_enemy_pool.h"
#include "games/g67/g67_notify_manager.h"

namespace g67 {

int G67_WaveRandom::Range(int min, int maxExclusive) { return engine::Random::Range(min, maxExclusive); }
float G67_WaveRandom::Range(float min, float max) { return engine::Random::Range(min, max); }

G67_EnemyManager* G67_EnemyManager::Instance() { return engine::InstanceSlot<G67_EnemyManager>::Get(); }

void G67_EnemyManager::SetEnemiesMoving(bool moving) { G67_EnemyEvents::EnemiesMoving.Raise(moving); }

void G67_EnemyManager::Awake() {
  if (!engine::InstanceSlot<G67_EnemyManager>::Claim(this)) {
    engine::Log::Info(gameObject().name(), "a second enemy manager was removed");
    gameObject().runtime().Destroy(*this);
    return;
  }
  settings_ = G67_Tuning::Get().waves;
  lists_ = G67_WaveData::Get().lists;
  waveTimer = settings_.startTimer;
  _timeSpawn = settings_.timeSpawn;
  festiveWaveIndex = settings_.festiveWaveIndex;
  enemySpecialTypes = lists_.special;
  enemyChristmas = lists_.christmas;
}

void G67_EnemyManager::OnDestroy() { engine::InstanceSlot<G67_EnemyManager>::Release(this); }

void G67_EnemyManager::Start() {
  pool_ = G67_EnemyPool::Instance();
  notify_ = G67_NotifyManager::Instance();
  if (!pool_) engine::Log::Error(gameObject().name(), "no enemy pool in the scene; no enemy comes");
}

G67_WaveRandom& G67_EnemyManager::Draws() { return random ? *random : defaultRandom_; }

void G67_EnemyManager::Update() {
  waveTimer += engine::Time::deltaTime();
  if (waveTimer >= _timeSpawn && !specialWaveRunning) SpawnWave();
}

void G67_EnemyManager::SpawnWave() {
  G67_EnemyPool* pool = pool_.Get();
  if (_waveCount == settings_.specialWaveCount) {
    // Set before the routine starts, so that no other wave begins during its lead time.
    specialWaveRunning = true;
    StartRoutine(SpecialWaveRoutine(lists_.specialText, enemySpecialTypes, "special"));
    festiveWaveIndex = Draws().Range(settings_.festiveMin, settings_.festiveMax);
    _waveCount = 1;
    waveTimer = 0.0f;
    return;
  }
  // Tested before the fixed wave, so a festive index equal to the fixed count takes that wave's
  // place.
  if (_waveCount == festiveWaveIndex) {
    specialWaveRunning = true;
    StartRoutine(SpecialWaveRoutine(lists_.festiveText, enemyChristmas, "festive"));
    _waveCount = 1;
    waveTimer = 0.0f;
    return;
  }
  G67_Enemy* enemy = nullptr;
  std::string_view kind;
  if (_waveCount == settings_.fixedWaveCount) {
    enemy = pool ? pool->Take(G67_EnemyType::_toilet) : nullptr;
    if (!enemy) {
      // The timer stays over the interval, so the next frame goes straight on with the following
      // count.
      ++_waveCount;
      engine::Log::Debug(gameObject().name(), "no _toilet template; the fixed wave is skipped");
      return;
    }
    kind = "fixed";
  } else {
    const auto& all = AllEnemyTypes();
    const int i = Draws().Range(0, kEnemyTypeCount);
    // Guards the array access against a replaced random source that returns an index out of range.
    if (i < 0 || i >= kEnemyTypeCount) return;
    enemy = pool ? pool->Take(all[static_cast<std::size_t>(i)]) : nullptr;
    if (!enemy) return;
    kind = "random";
  }
  Release(*enemy, kind);
  _timeSpawn = Draws().Range(settings_.nextMinSeconds, settings_.nextMaxSeconds);
  ++_waveCount;
  waveTimer = 0.0f;
}

void G67_EnemyManager::SpawnTroll() {
  G67_EnemyPool* pool = pool_.Get();
  // A call made before Start finds pool_ still empty. The wave count and timer are not touched
  // here.
  if (!pool) pool = G67_EnemyPool::Instance();
  G67_Enemy* troll = pool ? pool->Take(G67_EnemyType::_troll) : nullptr;
  if (troll) Release(*troll, "troll");
}

// The text, list and kind are taken by value because the routine reads them after its waits, when
// the caller's objects may have changed or gone.
engine::Routine G67_EnemyManager::SpecialWaveRoutine(std::string text,
                                                     std::vector<G67_EnemyType> types,
                                                     std::string kind) {
  if (G67_NotifyManager* notify = notify_.Get()) {
    notify->ShowCenter(text, G67_NotifyManager::kRed, settings_.noticeHold);
  }
  co_await engine::WaitForSeconds{settings_.specialLeadSeconds};
  for (G67_EnemyType type : types) {
    G67_EnemyPool* pool = pool_.Get();
    G67_Enemy* enemy = pool ? pool->Take(type) : nullptr;
    // A type without a template is passed over with no pause.
    if (!enemy) continue;
    Release(*enemy, kind);
    // The pause also follows the last enemy, so normal waves stay blocked for one more step.
    co_await engine::WaitForSeconds{settings_.specialStepSeconds};
  }
  specialWaveRunning = false;
  waveTimer = 0.0f;
}

void G67_EnemyManager::Release(G67_Enemy& enemy, std::string_view kind) {
  enemy.gameObject().SetActive(true);
  // Set directly, because the moving event reaches only enemies enabled when it is raised.
  enemy.isMoving = true;
  Announce(enemy);
  frame::GameTrace::WriteFormat("wave", "{} {}", kind, ToString(enemy._type));
}

void G67_EnemyManager::Announce(const G67_Enemy& enemy) {
  G67_NotifyManager* notify = notify_.Get();
  if (!notify) return;
  std::string text;
  // The pattern comes from data, and a malformed one throws; level 2 and the name "Gold" then give
  // "Lv.2 Gold".
  try {
    text = fmt::format(fmt::runtime(lists_.announceFormat), enemy._level, enemy._name);
  } catch (const fmt::format_error&) {
    text = fmt::format("Lv.{} {}", enemy._level, enemy._name);
  }
  notify->ShowTop(text, G67_NotifyManager::kRed, settings_.noticeHold);
}

}  // namespace g67
