#pragma once
// The UI's pointer receiver: the input system hands it the fingers that no
// screen widget takes. It hit-tests through the UI system and passes the
// fingers on to the runtime's event system. The UI system owns one and
// installs it for its runtime while it exists.

#include "engine/input/pointer_receiver.h"

namespace engine {

class UiSystem;

class UiPointerReceiver final : public PointerReceiver {
 public:
  explicit UiPointerReceiver(UiSystem& ui) : ui_(&ui) {}

  // The topmost raycast-target graphic's object.
  GameObject* ObjectAt(Vec2 screen) override;
  // The press makes the event system when there is none yet; the other
  // calls reach only an existing one.
  void PointerDown(Vec2 screen, int pointerId) override;
  void PointerMove(Vec2 screen, int pointerId) override;
  void PointerUp(Vec2 screen, int pointerId) override;
  void PointerCancel(int pointerId) override;

 private:
  UiSystem* ui_;
};

}  // namespace engine
