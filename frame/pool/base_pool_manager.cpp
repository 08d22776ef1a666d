/*
 * Fills the registered pools and finds a despawned object's pool through the instance map, which
 * the pools write as they create objects.
 */
#include "frame/pool/base_pool_manager.h"

namespace frame {

Pool* BasePoolManager::GetPool(std::uint64_t key) const {
  auto it = pools_.find(key);
  return it == pools_.end() ? nullptr : it->second;
}

void BasePoolManager::PrewarmAll() {
  for (auto& [key, pool] : componentPools_) pool->Prewarm(&transform(), instanceToPool_);
  for (auto& [key, pool] : pools_) {
    for (int i = 0; i < pool->count; ++i) pool->CreateOne(&transform(), instanceToPool_);
  }
}

void BasePoolManager::Despawn(engine::GameObject& object) {
  auto it = instanceToPool_.find(object.InstanceId());
  if (it == instanceToPool_.end()) return;
  // A typed pool's key is not in pools_, so GetPool gives nullptr for it.
  if (Pool* pool = GetPool(it->second)) pool->Return(object);
}

}  // namespace frame
