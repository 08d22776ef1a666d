#pragma once
// A character state that announces being entered (true) and left (false),
// so that a guide or a HUD can follow it without knowing the state's type.

#include "engine/core/event.h"

namespace idle {

class IStateChangeNotifier {
 public:
  virtual ~IStateChangeNotifier() = default;
  // Raised with true when the state starts and false when it ends.
  virtual engine::Event<bool>& OnStateChanged() = 0;
  // The same event under the name the later games use.
  engine::Event<bool>& StateChanged() { return OnStateChanged(); }
};

// The later games' name for the same interface.
using IStateChangedSource = IStateChangeNotifier;

}  // namespace idle
