/*
 * Adding a component builds it, records facts about its concrete class through ComponentTraits,
 * and passes it to Attach, which stores it and tells the runtime. Searches walk the component
 * list, and the transform tree where needed, matching by dynamic_cast. They skip components marked
 * destroyed, which can still be in the list. The object owns its components and its transform, but
 * only points to its scene.
 */
#pragma once
// A named object in a scene with a transform and a list of components.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace engine {

class Scene;
class Runtime;

// Single bits that combine in Component::hookMask_: a class overriding Update and LateUpdate gets
// 2 | 4 = 6.
enum HookBits : std::uint8_t { kHookFixedUpdate = 1, kHookUpdate = 2, kHookLateUpdate = 4 };

// Compile-time facts about a component class.
struct ComponentTraits {
  // A hook that no class below Component overrides still has the type of a Component member, so a
  // different type means an override, even one inherited from a class in between. The hooks must
  // be accessible here and not overloaded, or the decltype does not compile.
  template <typename T>
  static constexpr std::uint8_t Hooks() {
    std::uint8_t mask = 0;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) mask |= kHookFixedUpdate;
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) mask |= kHookUpdate;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) mask |= kHookLateUpdate;
    return mask;
  }
  // An inherited kExecutionOrder counts too. It must be public, since an inaccessible one fails
  // the requires test and the order becomes 0.
  template <typename T>
  static constexpr int Order() {
    if constexpr (requires { T::kExecutionOrder; }) {
      return T::kExecutionOrder;
    } else {
      return 0;
    }
  }
  // The cloner is null for a class that can't be copied, for example one with a ScopedConnection
  // member and no copy constructor of its own. Otherwise it returns a new object that the caller
  // must own. The cast relies on c being exactly the T given to Configure.
  template <typename T>
  static Component::Cloner ClonerFor() {
    if constexpr (std::is_copy_constructible_v<T>) {
      return [](const Component& c) -> Component* { return new T(static_cast<const T&>(c)); };
    } else {
      return nullptr;
    }
  }
  template <typename T>
  static void Configure(Component& c) {
    c.hookMask_ = Hooks<T>();
    c.order_ = Order<T>();
    c.cloner_ = ClonerFor<T>();
  }
};

class GameObject : public Object {
 public:
  GameObject(Scene& scene, std::string name);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer);

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene& scene() const { return *scene_; }
  Runtime& runtime() const;

  // Adds a component. init (optional) runs on the new component before its
  // Awake, so designer-set fields are in place when Awake reads them.
  template <typename T, typename... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "T must derive from engine::Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    // Must come before Attach, so the runtime sees the final hook mask and order.
    ComponentTraits::Configure<T>(ref);
    Attach(std::move(component), nullptr);
    return ref;
  }
  template <typename T, typename Init>
    requires std::is_invocable_v<Init, T&>
  T& AddComponentWith(Init&& init) {
    auto component = std::make_unique<T>();
    T& ref = *component;
    ComponentTraits::Configure<T>(ref);
    // Refers to init and lives in this call's frame, so the pointer given to Attach must not be
    // kept after the call returns.
    std::function<void(Component&)> configure = [&init](Component& c) { init(static_cast<T&>(c)); };
    Attach(std::move(component), &configure);
    return ref;
  }

  template <typename T>
  T* GetComponent() const {
    for (auto& c : components_) {
      if (c->destroyed_) continue;
      // T may be a base class or an interface; the first match in the order of attachment wins.
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
  template <typename T>
  bool TryGetComponent(T*& out) const {
    out = GetComponent<T>();
    return out != nullptr;
  }
  template <typename T>
  void GetComponents(std::vector<T*>& out) const {
    for (auto& c : components_) {
      if (c->destroyed_) continue;
      // Appends without clearing, which lets GetComponentsInChildren gather several objects into
      // one list.
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
  }
  template <typename T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    GetComponents(out);
    return out;
  }
  // This object first, then descendants depth-first in sibling order.
  // Inactive objects are skipped unless includeInactive.
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    T* found = nullptr;
    FindInChildren(includeInactive, [&](GameObject& go) {
      found = go.GetComponent<T>();
      // Returning true ends the walk at the first match; the collecting version below returns
      // false to reach every object.
      return found != nullptr;
    });
    return found;
  }
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    FindInChildren(includeInactive, [&](GameObject& go) {
      go.GetComponents(out);
      return false;
    });
    return out;
  }
  // This object first, then its ancestors.
  template <typename T>
  T* GetComponentInParent() const {
    // Active state is not tested on the way up, so components on inactive ancestors are found as
    // well.
    for (const Transform* t = &transform_; t; t = t->parent()) {
      if (T* c = t->gameObject().GetComponent<T>()) return c;
    }
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Keeps this object (and its children) alive across scene loads. Only a
  // root object can be kept; a child is kept with its root.
  void DontDestroyOnLoad();

 private:
  friend class Transform;
  friend class Scene;
  friend class Runtime;

  void Attach(std::unique_ptr<Component> component, const std::function<void(Component&)>* init);
  template <typename F>
  void FindInChildren(bool includeInactive, F&& visit) const {
    // The cast lets a const search hand out mutable components, as GetComponent does.
    Visit(const_cast<GameObject&>(*this), includeInactive, visit);
  }
  template <typename F>
  static bool Visit(GameObject& go, bool includeInactive, F& visit) {
    // Leaves out the whole subtree, not just this object, because nothing below an inactive object
    // is active in the hierarchy.
    if (!includeInactive && !go.activeInHierarchy_) return false;
    if (visit(go)) return true;
    for (Transform* child : go.transform_.children()) {
      if (Visit(child->gameObject(), includeInactive, visit)) return true;
    }
    return false;
  }

  Scene* scene_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  // The object's own switch, set by SetActive. The next field is the effective state that searches
  // and StartRoutine read.
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  std::size_t sceneIndex_ = 0;  // position in the scene's object list
  // Built from a reference to this object before components_ exists, so its constructor must not
  // touch the component list.
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
