#pragma once
// The round's music: a calm clip while the player is at the bases (the
// base clip, or the admin clip while the admin event runs) and the run clip
// out on the track. Its trigger lies across the track between the bases and
// the first zone; a collider tagged Player leaving it sets the music by the
// side it left to.
//
// The track runs from the bases along m_trackDirection (+1: toward +z), so
// a player who leaves the trigger on the bases' side idles.

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace tsunami {

class TB_MusicSwap : public engine::Component {
 public:
  engine::AudioClipRef m_idleMusic;  // the calm clip in use
  engine::AudioClipRef m_runMusic;
  engine::AudioClipRef m_baseIdleMusic;
  engine::AudioClipRef m_adminIdleMusic;
  bool IsIdling = false;
  float m_trackDirection = 1.0f;

  void Awake() override;
  // Plays the calm or the run clip when the state changes.
  void SetIdling(bool idle);
  // The calm clip becomes the admin or the base clip; while idling it plays at once.
  void SetAdminMusic(bool admin);
  // Idling on the bases' side of the trigger.
  void OnPlayerLeft(float playerZ);

  void OnTriggerExit(engine::Collider& other) override;

 private:
  void Play(const engine::AudioClipRef& clip);
};

}  // namespace tsunami
