#pragma once
// Starts the scene's music through the audio service before its first frame.

#include "engine/audio/audio_clip.h"
#include "engine/core/singleton.h"

namespace g67 {

class G67_SceneMusic : public engine::SingletonComponent<G67_SceneMusic> {
 public:
  engine::AudioClipRef m_music;
  void Start() override;
};

}  // namespace g67
