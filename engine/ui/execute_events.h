#pragma once
// Sending an event to the components of an object that handle it.

#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace engine::ExecuteEvents {

// Whether go has an enabled component (on an active object) handling H.
template <typename H>
bool CanHandle(const GameObject& go) {
  for (const auto& c : go.components()) {
    if (c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) return true;
  }
  return false;
}

// go, or its nearest parent, that handles H; nullptr when none does.
template <typename H>
GameObject* GetEventHandler(GameObject* go) {
  for (Transform* t = go ? &go->transform() : nullptr; t; t = t->parent()) {
    if (CanHandle<H>(t->gameObject())) return &t->gameObject();
  }
  return nullptr;
}

// Calls call(handler) on every component of go handling H, in component
// order. A handler that destroys or switches off a later one stops that
// one from being called. True when go had a handler.
template <typename H, typename F>
bool Execute(GameObject* go, F&& call) {
  if (!go) return false;
  std::vector<std::pair<Ref<Component>, H*>> targets;
  for (const auto& c : go->components()) {
    if (!c->isActiveAndEnabled()) continue;
    if (H* handler = dynamic_cast<H*>(c.get()))
      targets.emplace_back(Ref<Component>(c.get()), handler);
  }
  for (auto& [component, handler] : targets) {
    const Component* alive = component.Get();
    if (alive && alive->isActiveAndEnabled()) call(*handler);
  }
  return !targets.empty();
}

// Sends to the nearest handler of go or its parents; returns the object that
// took it, or nullptr.
template <typename H, typename F>
GameObject* ExecuteHierarchy(GameObject* go, F&& call) {
  GameObject* handler = GetEventHandler<H>(go);
  if (handler) Execute<H>(handler, std::forward<F>(call));
  return handler;
}

}  // namespace engine::ExecuteEvents
