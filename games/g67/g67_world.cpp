/*
 * Switches the game between its two maps. Both buttons, connected in Start, end in Select, which
 * checks the lock, moves the player and the enemy pool, records the map and its route, and finally
 * raises the change event. From waking to destruction the object is installed as the map switch
 * through which other code reads the current map.
 */
#include "games/g67/g67_world.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/run_statics.h"
#include "frame/trace/game_trace.h"
#include "games/g67/g67_dollar_wallet.h"
#include "games/g67/g67_enemy_pool.h"
#include "games/g67/g67_notify_manager.h"
#include "games/g67/g67_rebirth.h"

namespace g67 {
namespace {
const engine::RunStaticsReset kRunReset{"G67_World", &G67_World::ResetStatics};

// A short list or an unset entry both give null, so callers need a single test.
engine::GameObject* Entry(const std::vector<engine::Ref<engine::GameObject>>& list, std::size_t i) {
  return i < list.size() ? list[i].Get() : nullptr;
}
}  // namespace

void G67_World::OnSingletonAwake() { G67_MapSwitch::Install(this); }

// Withdraws the pointer given on waking, which would otherwise outlive this object.
void G67_World::OnSingletonDestroy() { G67_MapSwitch::Uninstall(this); }

void G67_World::Start() {
  if (!_rebirth) _rebirth = engine::Ref<G67_Rebirth>(G67_Rebirth::Instance());
  if (!_enemyPool) _enemyPool = engine::Ref<G67_EnemyPool>(G67_EnemyPool::Instance());
  if (!_notifyManager) _notifyManager = engine::Ref<G67_NotifyManager>(G67_NotifyManager::Instance());
  if (_listPosEnemySpawn.empty()) engine::Log::Warning(gameObject().name(), "no enemy spawn points");
  if (engine::Button* b = _buttonmap1.Get()) map1Click_ = b->onClick().Connect([this] { SelectMap1(); });
  if (engine::Button* b = _buttonmap2.Get()) map2Click_ = b->onClick().Connect([this] { SelectMap2(); });
}

bool G67_World::Select(int map) {
  tmpl::Parkour_CheckpointManager* checkpoints = _checkpointManager.Get();
  if (map == 2) {
    const G67_Rebirth* rebirth = _rebirth.Get();
    // One rebirth is refused and two are enough. The refusal returns before anything has moved or
    // changed.
    if (!checkpoints || !rebirth || rebirth->currentRebirths < kMap2Rebirths) {
      if (G67_NotifyManager* notify = _notifyManager.Get()) {
        notify->ShowTop(kMapLockedText, G67_NotifyManager::kGreen, G67_DollarWallet::kNoticeSeconds);
      }
      return false;
    }
  } else if (!checkpoints) {
    return false;
  }
  // Maps count from 1 but checkpoints and spawn points from 0, so map 2 uses entry 1 of both.
  const std::size_t index = static_cast<std::size_t>(map - 1);
  checkpoints->MovePlayerToCheckpoint(static_cast<int>(index));
  G67_EnemyPool* pool = _enemyPool.Get();
  // Without a spawn point or a pool the enemies stay where they are and the map still changes.
  if (const engine::GameObject* spawn = Entry(_listPosEnemySpawn, index); spawn && pool) {
    pool->transform().SetPosition(spawn->transform().position());
  }
  _currentMap = map;
  const auto& route = map == 1 ? map1 : map2;
  routeStart_ = engine::Ref<engine::GameObject>(Entry(route, 0));
  routeEnd_ = engine::Ref<engine::GameObject>(Entry(route, 1));
  frame::GameTrace::WriteFormat("map", "{}", map);
  // Raised last, so listeners that ask for the current map or route already get the new one.
  MapChangedEvent.Raise();
  return true;
}

}  // namespace g67
