#pragma once
// Enter / stay / exit bookkeeping of trigger overlaps and collision
// contacts between pairs of colliders. After each physics step the world
// reports every touching pair (Scan); pairs new since the last step raise
// Enter, pairs still touching raise Stay, pairs gone raise Exit (exits are
// delivered first). A collider that leaves the world (disabled, its object
// deactivated or destroyed) raises Exit for its pairs at once.
//
// Events go to the components of both colliders' objects, and of their
// rigid bodies' objects when those differ, each with the other collider.
// Only enabled components on active objects that are not being destroyed
// receive them.

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/core/object.h"
#include "engine/physics/collision.h"

namespace engine {

class Collider;

class ContactEvents {
 public:
  // One touching pair found in this step's scan. For collision contacts,
  // point normals point from b toward a.
  void BeginScan();
  void Touch(Collider& a, Collider& b, bool trigger);
  void AddContact(Collider& a, Collider& b, const ContactPoint& pointOnA,
                  const glm::vec3& relativeVelocityOfA);
  // Queues Enter/Stay/Exit for the scan and delivers them.
  void EndScanAndDispatch();

  // Raises Exit now for every pair of c and forgets them.
  void RemoveCollider(Collider& c);
  void Clear();

  bool IsTouching(const Collider& a, const Collider& b) const;
  std::size_t pairCount() const { return pairs_.size(); }

 private:
  struct Key {
    const Collider* a;
    const Collider* b;
    bool operator==(const Key& o) const { return a == o.a && b == o.b; }
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const {
      auto x = reinterpret_cast<std::uintptr_t>(k.a);
      auto y = reinterpret_cast<std::uintptr_t>(k.b);
      return std::hash<std::uintptr_t>()(x * 31u + (y >> 4));
    }
  };
  struct Pair {
    Collider* a;
    Collider* b;
    Ref<Collider> refA;
    Ref<Collider> refB;
    std::uint64_t id;
    std::uint64_t lastSeen;
    bool trigger;
    bool entered;
    std::vector<ContactPoint> contacts;  // this step's, seen from a
    glm::vec3 relativeVelocity{0.0f};
  };
  enum class Kind : std::uint8_t { Enter, Stay, Exit };
  struct Event {
    Kind kind;
    bool trigger;
    std::uint64_t pairId;
    Ref<Collider> a;
    Ref<Collider> b;
    std::vector<ContactPoint> contacts;
    glm::vec3 relativeVelocity{0.0f};
  };

  static Key MakeKey(const Collider& a, const Collider& b);
  Pair& FindOrAdd(Collider& a, Collider& b, bool trigger, bool& swapped);
  void ErasePair(std::size_t index);
  Pair* LivePair(const Event& e);
  void Deliver(const Event& e);
  static void DeliverTo(Collider& self, Collider& other, const Event& e, bool selfIsA);

  std::vector<Pair> pairs_;
  std::unordered_map<Key, std::size_t, KeyHash> index_;
  std::uint64_t scan_ = 0;
  std::uint64_t nextId_ = 1;
  std::vector<Event> queue_;
};

}  // namespace engine
