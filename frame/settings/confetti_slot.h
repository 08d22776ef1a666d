#pragma once
// How the skin and wing registries celebrate an unlock although the particle
// manager sits above them. The particle manager fills Play when its instance
// is created; what it leaves there plays the confetti (with its sound) on
// the live manager and does nothing when there is none. Before any particle
// manager was created Play is empty and nothing is played.

namespace frame {

struct ConfettiSlot {
  static inline void (*Play)() = nullptr;
};

}  // namespace frame
