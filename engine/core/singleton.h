#pragma once
// The one pattern for a manager's static Instance. The slot holds a weak
// reference, so Instance reads as absent once the manager is destroyed, even
// if a subclass forgets to release it.
//
//   class AudioManager : public SingletonComponent<AudioManager, DuplicatePolicy::DestroyObject, true>
//
// DestroyObject: a second copy destroys its whole object (managers that
// survive scene loads, whose scene copy must vanish). DestroyComponent: a
// second copy destroys only itself.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace engine {

template <typename T>
class InstanceSlot {
 public:
  static T* Get() { return instance_.Get(); }
  // Claims the slot for self unless another live instance holds it.
  static bool Claim(T* self) {
    if (T* current = instance_.Get(); current && current != self) return false;
    instance_ = Ref<T>(self);
    return true;
  }
  static void Release(T* self) {
    if (instance_.Get() == self || !instance_) instance_.Reset();
  }

 private:
  static inline Ref<T> instance_;
};

enum class DuplicatePolicy { DestroyObject, DestroyComponent };

template <typename T, DuplicatePolicy Policy = DuplicatePolicy::DestroyComponent,
          bool SurviveSceneLoads = false>
class SingletonComponent : public Component {
 public:
  static T* Instance() { return InstanceSlot<T>::Get(); }
  static bool HasInstance() { return Instance() != nullptr; }

  void Awake() final {
    T* self = static_cast<T*>(this);
    if (!InstanceSlot<T>::Claim(self)) {
      duplicate_ = true;
      Log::Info(gameObject().name(), "a second instance was removed");
      if constexpr (Policy == DuplicatePolicy::DestroyObject) {
        gameObject().runtime().Destroy(gameObject());
      } else {
        gameObject().runtime().Destroy(*this);
      }
      return;
    }
    if constexpr (SurviveSceneLoads) gameObject().DontDestroyOnLoad();
    OnSingletonAwake();
  }

  void OnDestroy() final {
    if (duplicate_) return;
    InstanceSlot<T>::Release(static_cast<T*>(this));
    OnSingletonDestroy();
  }

 protected:
  // Awake and OnDestroy of the instance that holds the slot.
  virtual void OnSingletonAwake() {}
  virtual void OnSingletonDestroy() {}
  bool isDuplicate() const { return duplicate_; }

 private:
  bool duplicate_ = false;
};

}  // namespace engine
