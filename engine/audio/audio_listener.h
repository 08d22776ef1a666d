#pragma once
// The ears of the scene (one per scene, usually on the main camera) and the
// global listener settings: pause (every source stops advancing, except those
// that ignore it) and master volume. The static calls act on the current
// runtime's AudioMixer. 3D sources are heard from the position of the most
// recently enabled listener (none: they are heard as 2D sources).

#include "engine/core/component.h"

namespace engine {

class AudioListener : public Component {
 public:
  static bool pause();
  static void SetPause(bool paused);
  static float volume();
  static void SetVolume(float volume);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};

}  // namespace engine
