#pragma once
// A pool of scene objects made from one template. Objects are created in
// advance (Prewarm), handed out inactive (Take: the taker positions and
// activates them) and given back (Return); a pool that runs dry makes one
// more. Pools never shrink and never destroy their objects.
//
// The template is a scene object to copy (`poolObject`) or, when that is not
// set, a builder (`prefab`); a builder suits templates whose components refer
// to their own children, which a copy would leave pointing at the original.
//
// Every object a pool makes is recorded in the caller's instance map (object
// id -> pool key), so that a manager can take an object back without knowing
// its pool. A pool's key is its own identity, distinct for every pool of the
// run; pools therefore cannot be copied.

#include <cstdint>
#include <deque>
#include <unordered_map>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"

namespace frame {

// Identity key of a pooled object -> identity key of its pool.
using PoolInstanceMap = std::unordered_map<std::uint64_t, std::uint64_t>;

namespace detail {
std::uint64_t NextPoolKey();
// A copy of original, else a fresh object built by prefab, under parent;
// nullptr (with an error line) when there is neither or no runtime.
engine::GameObject* MakeFromTemplate(const engine::Ref<engine::GameObject>& original,
                                     const engine::Prefab& prefab, engine::Transform* parent,
                                     const char* poolKind);
}  // namespace detail

class Pool {
 public:
  Pool() = default;
  Pool(engine::Ref<engine::GameObject> poolObject, int count)
      : poolObject(std::move(poolObject)), count(count) {}
  Pool(engine::Prefab prefab, int count) : prefab(std::move(prefab)), count(count) {}
  Pool(const Pool&) = delete;
  Pool& operator=(const Pool&) = delete;

  engine::Ref<engine::GameObject> poolObject;
  engine::Prefab prefab;  // used when poolObject is not set
  int count = 0;          // objects created in advance

  std::uint64_t Key() const { return key_; }

  // count times CreateOne.
  void Prewarm(engine::Transform* parent, PoolInstanceMap& instances);
  // A new free object: made under parent, inactive, local scale 1, recorded.
  engine::GameObject* CreateOne(engine::Transform* parent, PoolInstanceMap& instances);
  // The oldest free object (one more is made when none is free), still
  // inactive. nullptr only when the pool has no template.
  engine::GameObject* Take(engine::Transform* parent, PoolInstanceMap& instances);
  // Deactivates the object and frees it. An object that is not in use from
  // this pool (already given back, or never taken) is ignored with a
  // warning, so it can never be handed to two users.
  void Return(engine::GameObject& object);
  // Returns every object in use, the last taken first.
  void ReturnAll();

  std::size_t freeCount() const { return free_.size(); }
  std::size_t inUseCount() const { return inUse_.size(); }
  const std::vector<engine::Ref<engine::GameObject>>& inUse() const { return inUse_; }

 private:
  std::uint64_t key_ = detail::NextPoolKey();
  std::vector<engine::Ref<engine::GameObject>> inUse_;
  std::deque<engine::Ref<engine::GameObject>> free_;
};

}  // namespace frame
