#pragma once
// The scene's map from colliders to the slap receivers registered under
// them. The data is shared by the whole scene (a slap hitbox asks by the
// collider it touched). Entries are weak: a receiver or collider that is
// destroyed is never returned, and a receiver unregisters itself when it is
// destroyed. Destroying a registry object empties the map.

#include <unordered_map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"

namespace brainrot {

class Slappable;

class SlappableRegistry : public engine::Component {
 public:
  // Ignored when the collider already has a live receiver.
  static void Register(engine::Collider& collider, Slappable& slappable);
  // Removes the collider's entry (only when it is this receiver's, given one).
  static void Unregister(const engine::Collider& collider, const Slappable* owner = nullptr);
  // The live receiver of a live collider; none otherwise.
  static Slappable* TryGet(const engine::Collider& collider);
  // The live registered receivers, in registration order.
  static std::vector<Slappable*> Registered();
  static void Clear();

  void OnDestroy() override { Clear(); }

 private:
  struct Entry {
    engine::Ref<engine::Collider> collider;
    engine::Ref<Slappable> slappable;
  };
  static inline std::unordered_map<const engine::Collider*, Entry> m_components;
  static inline std::vector<engine::Ref<Slappable>> m_componentList;
};

}  // namespace brainrot
