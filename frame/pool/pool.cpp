/*
 * Makes pooled objects and moves them between a free queue and an in-use list. CreateOne queues a
 * new object and records its pool's key in the caller's map; Take moves the front object to the
 * in-use list, and Return puts it at the back of the queue. References to objects destroyed
 * elsewhere turn empty and are dropped in Take and ReturnAll.
 */
#include "frame/pool/pool.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/transform.h"

namespace frame {

namespace detail {

std::uint64_t NextPoolKey() {
  static std::uint64_t next = 0;
  // Keys start at 1. Typed pools draw from the same counter, so a key never names both a plain and
  // a typed pool.
  return ++next;
}

engine::GameObject* MakeFromTemplate(const engine::Ref<engine::GameObject>& original,
                                     const engine::Prefab& prefab, engine::Transform* parent,
                                     const char* poolKind) {
  engine::Runtime* runtime = engine::Runtime::Current();
  if (!runtime) {
    engine::Log::Error(poolKind, "cannot make a pooled object without a runtime");
    return nullptr;
  }
  if (engine::GameObject* source = original.Get()) return &runtime->Instantiate(*source, parent);
  if (prefab) {
    return &runtime->Instantiate(prefab, parent, "Pooled");
  }
  engine::Log::Error(poolKind, "pool has no template; nothing was made");
  return nullptr;
}

}  // namespace detail

void Pool::Prewarm(engine::Transform* parent, PoolInstanceMap& instances) {
  for (int i = 0; i < count; ++i) CreateOne(parent, instances);
}

engine::GameObject* Pool::CreateOne(engine::Transform* parent, PoolInstanceMap& instances) {
  engine::GameObject* object = detail::MakeFromTemplate(poolObject, prefab, parent, "Pool");
  if (!object) return nullptr;
  object->SetActive(false);
  object->transform().SetLocalScale(glm::vec3(1.0f));
  free_.emplace_back(object);
  instances[object->InstanceId()] = key_;
  return object;
}

engine::GameObject* Pool::Take(engine::Transform* parent, PoolInstanceMap& instances) {
  // Objects destroyed by someone else drop out.
  while (!free_.empty() && !free_.front()) free_.pop_front();
  // CreateOne appends to free_, so the new object is the front one taken below.
  if (free_.empty() && !CreateOne(parent, instances)) return nullptr;
  engine::Ref<engine::GameObject> object = free_.front();
  free_.pop_front();
  inUse_.push_back(object);
  return object.Get();
}

void Pool::Return(engine::GameObject& object) {
  auto it = std::find(inUse_.begin(), inUse_.end(), &object);
  if (it == inUse_.end()) {
    engine::Log::Warning(object.name(),
                         "given back to a pool that does not have it in use; ignored");
    return;
  }
  inUse_.erase(it);
  object.SetActive(false);
  free_.emplace_back(&object);
}

void Pool::ReturnAll() {
  // Return erases from inUse_, so the loop walks a copy. With A, B and C taken in that order, C is
  // queued first and is handed out again before B and A.
  const std::vector<engine::Ref<engine::GameObject>> taken = inUse_;
  for (auto it = taken.rbegin(); it != taken.rend(); ++it) {
    if (engine::GameObject* object = it->Get()) {
      Return(*object);
    } else {
      std::erase(inUse_, *it);
    }
  }
}

}  // namespace frame
