#pragma once
// Base of everything a scene owns (game objects and components), and Ref<T>,
// the weak handle that game code keeps to them. A Ref reads as absent once
// its target has been destroyed, so a manager that outlives a popup never
// touches a dead one.

#include <cstdint>
#include <memory>
#include <type_traits>

namespace engine {

namespace detail {
struct LifeToken {
  bool alive = true;
};
}  // namespace detail

class Object {
 public:
  Object();
  // A copy is a new object with its own identity.
  Object(const Object&);
  Object& operator=(const Object&) { return *this; }
  virtual ~Object();

  // False once the object has been destroyed (the end of the frame after a
  // Destroy call, or at once for DestroyImmediate).
  bool IsAlive() const { return life_->alive; }
  // True from a Destroy call until the destruction has happened.
  bool IsDestroyPending() const { return destroyPending_; }
  std::uint64_t InstanceId() const { return id_; }

  const std::shared_ptr<detail::LifeToken>& LifeToken() const { return life_; }

 protected:
  void MarkDead() { life_->alive = false; }

 private:
  friend class Runtime;
  friend class GameObject;
  std::shared_ptr<detail::LifeToken> life_;
  std::uint64_t id_;
  bool destroyPending_ = false;
};

template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : ptr_(target) {
    if (target) life_ = static_cast<const Object*>(target)->LifeToken();
  }
  Ref(T& target) : Ref(&target) {}
  template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const { return (life_ && life_->alive) ? ptr_ : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  void Reset() {
    ptr_ = nullptr;
    life_.reset();
  }
  // Identity, not liveness: two refs to the same dead object are equal.
  bool operator==(const Ref& other) const { return ptr_ == other.ptr_; }
  bool operator==(const T* other) const { return Get() == other; }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }

  template <typename U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(Get()));
  }

 private:
  T* ptr_ = nullptr;
  std::shared_ptr<detail::LifeToken> life_;
};

}  // namespace engine
