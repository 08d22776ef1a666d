/*
 * Plays m_music at start, or nothing without an audio manager.
 */
#include "games/g67/g67_scene_music.h"

#include "frame/audio/audio_manager.h"

namespace g67 {

void G67_SceneMusic::Start() {
  if (frame::AudioManager* audio = frame::AudioManager::Instance()) audio->PlayMusic(m_music);
}

}  // namespace g67
