#pragma once
// A non-owning slot for a controller object (an interface that a component
// usually implements). A component controller that has been destroyed reads
// as empty, so the owner never calls a dead object.

#include <memory>

#include "engine/core/object.h"

namespace engine {

template <typename T>
class ControllerSlot {
 public:
  void Set(T* controller) {
    controller_ = controller;
    auto* object = dynamic_cast<Object*>(controller);
    life_ = object ? object->LifeToken() : nullptr;
  }
  T* Get() const { return (life_ && !life_->alive) ? nullptr : controller_; }

 private:
  T* controller_ = nullptr;
  std::shared_ptr<detail::LifeToken> life_;
};

}  // namespace engine
