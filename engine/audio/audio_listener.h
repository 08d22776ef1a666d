#pragma once
// The ears of the scene (one per scene, usually on the main camera) and the
// global listener settings: pause (every source stops advancing, except those
// that ignore it) and master volume. The static calls act on the current
// runtime's AudioMixer.

#include "engine/core/component.h"

namespace engine {

class AudioListener : public Component {
 public:
  static bool pause();
  static void SetPause(bool paused);
  static float volume();
  static void SetVolume(float volume);
};

}  // namespace engine
