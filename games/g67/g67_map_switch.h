#pragma once
// What the 67 player needs of the map switch (G67_World): the current map
// (1 for the first) and its map-changed event. The world installs itself
// while it lives; without one every checkpoint respawn uses index 0.

#include "engine/core/event.h"

namespace g67 {

class G67_MapSwitch {
 public:
  virtual ~G67_MapSwitch() = default;
  virtual int CurrentMap() const = 0;
  virtual engine::Event<>& MapChanged() = 0;

  static G67_MapSwitch* Current() { return current_; }
  static void Install(G67_MapSwitch* world) { current_ = world; }
  static void Uninstall(const G67_MapSwitch* world) {
    if (current_ == world) current_ = nullptr;
  }

 private:
  static inline G67_MapSwitch* current_ = nullptr;
};

}  // namespace g67
