/*
 * Keeps registrations in two shared containers: a map keyed by collider address for lookups and a
 * list that preserves order. Register and Unregister update both, while TryGet drops a stale entry
 * from the map alone and Registered skips dead references in the list.
 */
#include "brainrot/slap/slappable_registry.h"

#include <algorithm>

#include "brainrot/slap/slappable.h"

namespace brainrot {

void SlappableRegistry::Register(engine::Collider& collider, Slappable& slappable) {
  // TryGet also erases a stale entry, so a reused address can be registered anew.
  if (TryGet(collider)) return;
  m_components[&collider] = Entry{engine::Ref<engine::Collider>(&collider),
                                  engine::Ref<Slappable>(&slappable)};
  m_componentList.emplace_back(&slappable);
}

void SlappableRegistry::Unregister(const engine::Collider& collider, const Slappable* owner) {
  auto it = m_components.find(&collider);
  if (it == m_components.end()) return;
  Slappable* registered = it->second.slappable.Get();
  // Another live receiver's entry is left alone; an entry whose receiver is dead may be removed by
  // any owner.
  if (owner && registered && registered != owner) return;
  m_components.erase(it);
  const Slappable* gone = owner ? owner : registered;
  // Dead references are swept out along with the removed receiver.
  std::erase_if(m_componentList, [gone](const engine::Ref<Slappable>& s) {
    return !s || s.Get() == gone;
  });
}

Slappable* SlappableRegistry::TryGet(const engine::Collider& collider) {
  auto it = m_components.find(&collider);
  if (it == m_components.end()) return nullptr;
  // A destroyed collider's address may be reused: only the live one counts.
  if (it->second.collider.Get() != &collider || !it->second.slappable) {
    m_components.erase(it);
    return nullptr;
  }
  return it->second.slappable.Get();
}

std::vector<Slappable*> SlappableRegistry::Registered() {
  std::vector<Slappable*> out;
  for (const engine::Ref<Slappable>& s : m_componentList) {
    if (Slappable* live = s.Get()) out.push_back(live);
  }
  return out;
}

void SlappableRegistry::Clear() {
  m_components.clear();
  m_componentList.clear();
}

}  // namespace brainrot
