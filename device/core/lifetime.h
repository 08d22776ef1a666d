#pragma once
// Guards callbacks that outlive their owner. A service hands its delayed work
// to the scheduler and the dispatcher; when a test or the registry replaces the
// service before that work runs, the guarded callback does nothing instead of
// touching a destroyed object.

#include <functional>
#include <memory>
#include <utility>

namespace device {

class Lifetime {
 public:
  Lifetime() = default;
  Lifetime(const Lifetime&) = delete;
  Lifetime& operator=(const Lifetime&) = delete;

  template <typename F>
  std::function<void()> Guard(F f) const {
    return [alive = std::weak_ptr<int>(token_), f = std::move(f)]() mutable {
      if (alive.lock()) f();
    };
  }

  // Expires when the owner is destroyed.
  std::weak_ptr<int> Watch() const { return token_; }

 private:
  std::shared_ptr<int> token_ = std::make_shared<int>(0);
};

}  // namespace device
