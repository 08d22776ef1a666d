/*
 * Tweens a source's volume through lambdas that hold a bare pointer, so the source has to be the
 * target for the tween to end with it.
 */
#include "engine/tween/audio_tweens.h"

#include "engine/audio/audio_source.h"
#include "engine/tween/tweens.h"

namespace engine::tween {

Tween Fade(AudioSource& source, float endVolume, float duration) {
  AudioSource* s = &source;
  return To<float>([s] { return s->volume(); }, [s](float v) { s->SetVolume(v); }, endVolume,
                   duration)
      .SetTarget(source);
}

}  // namespace engine::tween
