#pragma once
// Where the input system sends the fingers that no screen widget takes. A
// module that routes pointers further (the UI's event system) installs one
// receiver per runtime while it exists; without a receiver such fingers only
// show in the touches.

#include "engine/core/runtime.h"
#include "engine/math/math.h"

namespace engine {

class GameObject;

class PointerReceiver {
 public:
  virtual ~PointerReceiver() = default;
  // The receiver's topmost object under the screen point, or nullptr. A
  // finger landing on an object goes to the widget on that object or on one
  // of its parents, else to the receiver: the object hides the widgets below
  // it.
  virtual GameObject* ObjectAt(Vec2 screen) = 0;
  virtual void PointerDown(Vec2 screen, int pointerId) = 0;
  virtual void PointerMove(Vec2 screen, int pointerId) = 0;
  virtual void PointerUp(Vec2 screen, int pointerId) = 0;
  // A finger taken away by the system: released without a click.
  virtual void PointerCancel(int pointerId) = 0;
};

// The runtime's receiver slot. It holds no hooks, so it costs nothing until
// a receiver is installed.
class PointerReceiverSlot final : public RuntimeService {
 public:
  explicit PointerReceiverSlot(Runtime&) {}

  // The receiver is not owned; nullptr removes it.
  static void Install(Runtime& runtime, PointerReceiver* receiver);
  // Removes the receiver only when it is the installed one.
  static void Uninstall(Runtime& runtime, const PointerReceiver* receiver);
  // nullptr when none is installed.
  static PointerReceiver* Find(const Runtime& runtime);

 private:
  PointerReceiver* receiver_ = nullptr;
};

}  // namespace engine
