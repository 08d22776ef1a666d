#pragma once
// A pool of components of type T, each on its own copy of the template's
// object. Two ways of use:
//   - through a BasePoolManager: Prewarm / CreateRegistered / TakeRegistered
//     record every instance in the manager's map (no callbacks run);
//   - on its own: Setup / CreateOne / Get announce new instances through
//     OnSpawned and handed-out ones through OnGet.
// Return runs OnReturned in both cases. Instances are handed out inactive.
//
//   ComponentPool<Enemy> enemies{&enemyTemplate};
//   enemies.count = 20;
//   manager.AddComponentPool(enemies);   // before the manager's first frame
//   Enemy* e = manager.SpawnComponent(enemies);
//   manager.DespawnComponent(*e);

#include <algorithm>
#include <deque>
#include <functional>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "frame/pool/pool.h"

namespace frame {

class IComponentPool {
 public:
  virtual ~IComponentPool() = default;
  // count times CreateRegistered.
  virtual void Prewarm(engine::Transform* parent, PoolInstanceMap& instances) = 0;
  virtual std::uint64_t Key() const = 0;
};

template <typename T>
class ComponentPool : public IComponentPool {
 public:
  ComponentPool() = default;
  explicit ComponentPool(T* poolTemplate) : poolTemplate(poolTemplate) {}
  ComponentPool(const ComponentPool&) = delete;
  ComponentPool& operator=(const ComponentPool&) = delete;

  engine::Ref<T> poolTemplate;  // copied with its object
  engine::Prefab prefab;        // used when poolTemplate is not set; must add a T
  int count = 0;
  std::function<void(T&)> OnSpawned;
  std::function<void(T&)> OnReturned;
  std::function<void(T&)> OnGet;

  std::uint64_t Key() const override { return key_; }

  void Prewarm(engine::Transform* parent, PoolInstanceMap& instances) override {
    for (int i = 0; i < count; ++i) CreateRegistered(parent, instances);
  }
  void Setup(T* newTemplate, int newCount, engine::Transform* parent) {
    Configure(newTemplate, newCount);
    for (int i = 0; i < count; ++i) CreateOne(parent);
  }
  void Configure(T* newTemplate, int newCount) {
    poolTemplate = newTemplate;
    count = newCount;
  }

  // A new free instance under parent (the scene root when none), announced
  // through OnSpawned.
  T* CreateOne(engine::Transform* parent = nullptr) {
    T* instance = Make(parent);
    if (instance && OnSpawned) OnSpawned(*instance);
    return instance;
  }
  // A new free instance under parent, recorded in the instance map.
  T* CreateRegistered(engine::Transform* parent, PoolInstanceMap& instances) {
    T* instance = Make(parent);
    if (instance) instances[instance->InstanceId()] = key_;
    return instance;
  }
  T* TakeRegistered(engine::Transform* parent, PoolInstanceMap& instances) {
    DropDeadFree();
    if (deactives_.empty() && !CreateRegistered(parent, instances)) return nullptr;
    return Hand();
  }
  T* Get(engine::Transform* parent = nullptr) {
    DropDeadFree();
    if (deactives_.empty() && !CreateOne(parent)) return nullptr;
    T* instance = Hand();
    if (OnGet) OnGet(*instance);
    return instance;
  }
  T* GetFirstActive() const {
    for (const engine::Ref<T>& active : actives_) {
      if (active) return active.Get();
    }
    return nullptr;
  }

  // Frees an instance in use. One that is not in use (given back already,
  // or never taken from this pool) is ignored with a warning.
  void Return(T& instance) {
    auto it = std::find(actives_.begin(), actives_.end(), &instance);
    if (it == actives_.end()) {
      engine::Log::Warning(instance.gameObject().name(),
                           "given back to a pool that does not have it in use; ignored");
      return;
    }
    if (OnReturned) OnReturned(instance);
    instance.gameObject().SetActive(false);
    // OnReturned may have changed the list.
    std::erase(actives_, engine::Ref<T>(&instance));
    deactives_.emplace_back(&instance);
  }
  // Returns every instance in use, the last taken first.
  void ReturnAll() { ReturnAllExcept({}); }
  void ReturnAllExcept(const std::vector<T*>& keep) {
    const std::vector<engine::Ref<T>> taken = actives_;
    for (auto it = taken.rbegin(); it != taken.rend(); ++it) {
      T* instance = it->Get();
      if (!instance) {
        std::erase(actives_, *it);
        continue;
      }
      if (std::find(keep.begin(), keep.end(), instance) == keep.end()) Return(*instance);
    }
  }

  const std::vector<engine::Ref<T>>& actives() const { return actives_; }
  std::size_t freeCount() const { return deactives_.size(); }

 private:
  T* Make(engine::Transform* parent) {
    engine::Ref<engine::GameObject> source;
    if (T* t = poolTemplate.Get()) source = &t->gameObject();
    engine::GameObject* object = detail::MakeFromTemplate(source, prefab, parent, "ComponentPool");
    if (!object) return nullptr;
    T* instance = object->GetComponent<T>();
    object->SetActive(false);
    if (!instance) {
      engine::Log::Error(object->name(), "pooled object has no component of the pool's type");
      return nullptr;
    }
    deactives_.emplace_back(instance);
    return instance;
  }
  void DropDeadFree() {
    while (!deactives_.empty() && !deactives_.front()) deactives_.pop_front();
  }
  T* Hand() {
    engine::Ref<T> instance = deactives_.front();
    deactives_.pop_front();
    actives_.push_back(instance);
    return instance.Get();
  }

  std::uint64_t key_ = detail::NextPoolKey();
  std::vector<engine::Ref<T>> actives_;
  std::deque<engine::Ref<T>> deactives_;
};

}  // namespace frame
