/*
 * Implements the parts of a game object that need the full Scene and Runtime types; changes are
 * recorded here first and then reported to the runtime.
 */
#include "engine/core/game_object.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name)
    : scene_(&scene), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() {
  // Components go first: their destructors may still read the object.
  components_.clear();
}

Runtime& GameObject::runtime() const { return scene_->runtime(); }

void GameObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) {
    Log::Error(name_, "layer {} is outside 0..31; kept {}", layer, layer_);
    return;
  }
  layer_ = layer;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  runtime().OnActiveChanged(*this);
}

void GameObject::Attach(std::unique_ptr<Component> component,
                        const std::function<void(Component&)>* init) {
  Component& c = *component;
  c.gameObject_ = this;
  c.runtime_ = &runtime();
  // The component must be linked and listed before the runtime hears of it, so that its hooks can
  // reach the object and find it with GetComponent. The reference c stays valid because only the
  // owning pointer moves.
  components_.push_back(std::move(component));
  runtime().OnComponentAttached(c, init);
}

void GameObject::DontDestroyOnLoad() {
  Transform& root = transform_.root();
  runtime().MoveToPersistent(root.gameObject());
}

}  // namespace engine
