/*
 * Keeps one pool per enemy type, built from the listed templates, and looks it up by type for both
 * Take and Release. PrewarmAll has to run first: until then the map is empty, Take returns null
 * and Release does nothing.
 */
#include "games/g67/g67_enemy_pool.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/singleton.h"

namespace g67 {

G67_EnemyPool* G67_EnemyPool::Instance() { return engine::InstanceSlot<G67_EnemyPool>::Get(); }

void G67_EnemyPool::Awake() {
  if (!engine::InstanceSlot<G67_EnemyPool>::Claim(this)) {
    engine::Log::Info(gameObject().name(), "a second enemy pool was removed");
    gameObject().runtime().Destroy(*this);
  }
}

void G67_EnemyPool::OnDestroy() { engine::InstanceSlot<G67_EnemyPool>::Release(this); }

void G67_EnemyPool::PrewarmAll() {
  BasePoolManager::PrewarmAll();
  for (const engine::Ref<G67_Enemy>& ref : _listEnemy) {
    G67_Enemy* enemy = ref.Get();
    if (!enemy) continue;
    auto pool = std::make_unique<frame::ComponentPool<G67_Enemy>>();
    pool->Configure(enemy, 0);
    pool->Prewarm(&transform(), instanceToPool_);
    // A template's type is its data's when it has data (its Awake copied it).
    const G67_EnemyType type = enemy->_data ? enemy->_data->_type : enemy->_type;
    AddComponentPool(*pool);
    // The map's plain pointer stays valid after the move into owned_, since moving a unique_ptr
    // leaves its object in place.
    pools_[type] = pool.get();
    owned_.push_back(std::move(pool));
  }
}

G67_Enemy* G67_EnemyPool::Take(G67_EnemyType type) {
  auto it = pools_.find(type);
  if (it == pools_.end()) return nullptr;
  return it->second->TakeRegistered(&transform(), instanceToPool_);
}

void G67_EnemyPool::Release(G67_Enemy& enemy) {
  // Goes by the enemy's current _type, which must therefore not change while it is out.
  auto it = pools_.find(enemy._type);
  if (it == pools_.end()) return;
  it->second->Return(enemy);
}

}  // namespace g67
