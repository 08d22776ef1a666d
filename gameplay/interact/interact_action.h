#pragma once
// Something whose interaction runs an action that others can read, replace
// or add to.

#include <functional>
#include <utility>

namespace gameplay {

class IInteractAction {
 public:
  virtual ~IInteractAction() = default;
  virtual const std::function<void()>& InteractAction() const = 0;
  virtual void SetInteractAction(std::function<void()> action) = 0;

  // Runs after what the action already does.
  void AddInteractAction(std::function<void()> more) {
    std::function<void()> before = InteractAction();
    if (!before) {
      SetInteractAction(std::move(more));
      return;
    }
    SetInteractAction([before = std::move(before), more = std::move(more)] {
      before();
      if (more) more();
    });
  }
};

}  // namespace gameplay
