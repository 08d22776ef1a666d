#pragma once
// A scene owns its game objects. Scenes are built by C++ builder functions
// registered with the SceneManager; the runtime keeps the active scene and a
// scene for objects that survive scene loads.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/game_object.h"

namespace engine {

class Runtime;

// Per-scene engine systems (a physics world, a UI event system...) hang on
// the scene through this base, created on first use.
class SceneSystem {
 public:
  virtual ~SceneSystem() = default;
};

class Scene {
 public:
  Scene(Runtime& runtime, std::string name, int buildIndex);
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  Runtime& runtime() const { return *runtime_; }

  // Creates an object at the root, or under parent (which may belong to
  // another scene: the object then belongs to the parent's scene).
  GameObject& CreateGameObject(std::string name, Transform* parent = nullptr);

  const std::vector<GameObject*>& rootObjects() const { return roots_; }
  std::size_t objectCount() const { return objects_.size(); }
  // Every object, in no particular order.
  template <typename F>
  void ForEachObject(F&& f) const {
    for (std::size_t i = 0; i < objects_.size(); ++i) f(*objects_[i]);
  }

  // First object with this name (roots and descendants, hierarchy order).
  GameObject* Find(std::string_view name) const;
  // Path from a root: "Canvas/Popup/CloseButton".
  GameObject* FindByPath(std::string_view path) const;
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;

  // Components of type T (a class or an interface) on objects of this scene,
  // in hierarchy order.
  template <typename T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (GameObject* root : roots_) {
      auto found = root->GetComponentsInChildren<T>(includeInactive);
      out.insert(out.end(), found.begin(), found.end());
    }
    return out;
  }
  template <typename T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (GameObject* root : roots_) {
      if (T* c = root->GetComponentInChildren<T>(includeInactive)) return c;
    }
    return nullptr;
  }

  template <typename T>
  T& System() {
    auto it = systems_.find(std::type_index(typeid(T)));
    if (it == systems_.end()) {
      it = systems_.emplace(std::type_index(typeid(T)), std::make_unique<T>(*this)).first;
    }
    return static_cast<T&>(*it->second);
  }
  template <typename T>
  T* FindSystem() const {
    auto it = systems_.find(std::type_index(typeid(T)));
    return it == systems_.end() ? nullptr : static_cast<T*>(it->second.get());
  }

 private:
  friend class Runtime;
  friend class Transform;
  friend class GameObject;

  void AddRoot(GameObject& go, int index = -1);
  void RemoveRoot(GameObject& go);
  std::unique_ptr<GameObject> Take(GameObject& go);
  void Adopt(std::unique_ptr<GameObject> go);

  Runtime* runtime_;
  std::string name_;
  int buildIndex_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<GameObject*> roots_;
  std::unordered_map<std::type_index, std::unique_ptr<SceneSystem>> systems_;
};

}  // namespace engine
