/*
 * Each scene keeps two lists: objects_ owns its game objects in no fixed order, while roots_
 * points at the parentless ones in sibling order. Creating an object enters it in objects_ and
 * then either in its parent's child list or in roots_. Transform uses Take and Adopt to move
 * objects between scenes, and AddRoot and RemoveRoot to edit the root order. Searches start from
 * roots_ and descend through the transforms.
 */
#include "engine/core/scene.h"

#include <algorithm>

#include "engine/core/runtime.h"

namespace engine {

Scene::Scene(Runtime& runtime, std::string name, int buildIndex)
    : runtime_(&runtime), name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() {
  // Objects before systems: a component's destructor may still reach a system.
  roots_.clear();
  objects_.clear();
  systems_.clear();
}

GameObject& Scene::CreateGameObject(std::string name, Transform* parent) {
  Scene& owner = parent ? parent->gameObject().scene() : *this;
  auto go = std::make_unique<GameObject>(owner, std::move(name));
  GameObject& ref = *go;
  owner.Adopt(std::move(go));
  if (parent) {
    ref.transform_.parent_ = parent;
    parent->children_.push_back(&ref.transform_);
    ref.activeInHierarchy_ = parent->gameObject().activeInHierarchy();
  } else {
    owner.AddRoot(ref);
  }
  return ref;
}

void Scene::AddRoot(GameObject& go, int index) {
  // The default -1 appends, and so does an index past the end.
  if (index < 0 || index >= static_cast<int>(roots_.size())) {
    roots_.push_back(&go);
  } else {
    roots_.insert(roots_.begin() + index, &go);
  }
}

void Scene::RemoveRoot(GameObject& go) {
  auto it = std::find(roots_.begin(), roots_.end(), &go);
  if (it != roots_.end()) roots_.erase(it);
}

std::unique_ptr<GameObject> Scene::Take(GameObject& go) {
  std::size_t i = go.sceneIndex_;
  std::unique_ptr<GameObject> taken = std::move(objects_[i]);
  // The last object fills the gap, which avoids shifting the rest, and its sceneIndex_ must
  // follow. Taking index 1 of 4 moves object 3 into slot 1. The entry in roots_ is not touched
  // here.
  if (i + 1 != objects_.size()) {
    objects_[i] = std::move(objects_.back());
    objects_[i]->sceneIndex_ = i;
  }
  objects_.pop_back();
  return taken;
}

void Scene::Adopt(std::unique_ptr<GameObject> go) {
  go->scene_ = this;
  go->sceneIndex_ = objects_.size();
  objects_.push_back(std::move(go));
}

GameObject* Scene::Find(std::string_view name) const {
  GameObject* found = nullptr;
  for (GameObject* root : roots_) {
    root->transform().ForEachInHierarchy([&](Transform& t) {
      // The lambda cannot stop the walk, so the !found test keeps the first match from being
      // overwritten.
      if (!found && t.gameObject().name() == name) found = &t.gameObject();
    });
    if (found) break;
  }
  return found;
}

GameObject* Scene::FindByPath(std::string_view path) const {
  auto slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  for (GameObject* root : roots_) {
    if (root->name() != first) continue;
    if (slash == std::string_view::npos) return root;
    // If the rest of the path fails under this root, the loop goes on to later roots of the same
    // name.
    if (Transform* t = root->transform().Find(path.substr(slash + 1))) return &t->gameObject();
  }
  return nullptr;
}

std::vector<GameObject*> Scene::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for (GameObject* root : roots_) {
    root->transform().ForEachInHierarchy([&](Transform& t) {
      if (t.gameObject().CompareTag(tag)) out.push_back(&t.gameObject());
    });
  }
  return out;
}

}  // namespace engine
