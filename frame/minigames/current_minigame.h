#pragma once
// The index of the mini-game being played, -1 in the hub. The scene
// navigator moves it (SceneNavigator::CurrentIndex names this same value);
// the registry and everything else below the hub read it here.

namespace frame {

struct CurrentMiniGame {
  static inline int Index = -1;
};

}  // namespace frame
