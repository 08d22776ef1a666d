#pragma once
// The base of each game's pool manager. A subclass holds its pools as
// members, adds them when it is created and the manager fills every pool
// before its first frame (typed pools first, then plain pools), parenting
// the objects under its own transform. It remembers which pool made each
// object, so Despawn needs only the object.
//
//   class EnemyPool : public frame::BasePoolManager {
//    public:
//     frame::Pool coins;
//     frame::ComponentPool<Enemy> enemies;
//     void Awake() override {
//       AddPool(coins);
//       AddComponentPool(enemies);
//     }
//   };
//   GameObject* coin = pools.Spawn(pools.coins);   // inactive: place, then SetActive(true)
//   pools.Despawn(*coin);
//
// Objects this manager did not make are ignored by Despawn. Pools live as
// long as the manager; map entries are never removed.

#include <cstdint>
#include <map>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "frame/pool/component_pool.h"
#include "frame/pool/pool.h"

namespace frame {

class BasePoolManager : public engine::Component {
 public:
  // The plain pool under a key, or nullptr.
  virtual Pool* GetPool(std::uint64_t key) const;
  // Fills every pool; runs before the manager's first frame.
  virtual void PrewarmAll();
  // The typed pool under a key, or nullptr (also when it pools another type).
  template <typename T>
  ComponentPool<T>* GetComponentPool(std::uint64_t key) const {
    auto it = componentPools_.find(key);
    return it == componentPools_.end() ? nullptr : dynamic_cast<ComponentPool<T>*>(it->second);
  }
  // Empty here; subclasses give back their own objects.
  virtual void ReturnAll() {}

  // Registers a pool under its own key. The pool must outlive the manager's
  // use of it (a member of the subclass).
  void AddPool(Pool& pool) { pools_[pool.Key()] = &pool; }
  void AddComponentPool(IComponentPool& pool) { componentPools_[pool.Key()] = &pool; }

  engine::GameObject* Spawn(Pool& pool) { return pool.Take(&transform(), instanceToPool_); }
  template <typename T>
  T* SpawnComponent(ComponentPool<T>& pool) {
    return pool.TakeRegistered(&transform(), instanceToPool_);
  }
  // Gives an object back to the pool that made it; others are ignored.
  void Despawn(engine::GameObject& object);
  template <typename T>
  void DespawnComponent(T& instance) {
    auto it = instanceToPool_.find(instance.InstanceId());
    if (it == instanceToPool_.end()) return;
    if (ComponentPool<T>* pool = GetComponentPool<T>(it->second)) pool->Return(instance);
  }

  void Start() override { PrewarmAll(); }

  const PoolInstanceMap& instanceMap() const { return instanceToPool_; }

 protected:
  PoolInstanceMap instanceToPool_;
  std::map<std::uint64_t, Pool*> pools_;
  std::map<std::uint64_t, IComponentPool*> componentPools_;
};

}  // namespace frame
