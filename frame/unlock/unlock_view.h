#pragma once
// Something that shows one unlockable item (a walk-in zone, a shop button,
// an unlock popup) and lets the player try to unlock it.

#include <string_view>

#include "engine/core/event.h"

namespace frame {

class IUnlockView {
 public:
  using Action = engine::Event<IUnlockView&>;

  virtual ~IUnlockView() = default;

  virtual std::string_view Name() const = 0;
  // The item's id: its position in the registry's progress list.
  virtual int Id() const = 0;
  // Raised by the view when the player tries to unlock the item.
  virtual Action& TryUnlockAction() = 0;
  // A second action of the same kind, free for the view's owner.
  virtual Action& SecondAction() = 0;
  // Raised by the view when it goes away (a destroyed zone), so that the
  // registry forgets it.
  virtual Action& RemovedAction() = 0;
  virtual void Refresh(int current, int required) = 0;
};

}  // namespace frame
