/*
 * Takes a snapshot of the mixer's voices, copying each one's playback state and working out its
 * gain from the positions at the time of the call.
 */
#include "engine/audio/audio_capture.h"

#include <glm/geometric.hpp>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/transform.h"

namespace engine {

std::vector<RenderVoice> CaptureVoices(const AudioMixer& mixer, ClipSampleBank& bank) {
  const AudioListener* listener = mixer.listener();
  const glm::vec3 ears = listener ? listener->transform().position() : glm::vec3(0.0f);
  std::vector<RenderVoice> out;
  for (const AudioVoice& v : mixer.Voices()) {
    if (!v.asset) continue;
    float gain = v.audible;
    const float blend = v.source->spatialBlend();
    if (listener && blend > 0.0f && gain > 0.0f) {
      const float distance = glm::length(v.source->transform().position() - ears);
      // Blend 0 leaves the gain alone and 1 applies the full rolloff: with blend 0.5 and a rolloff
      // of 0.4 the factor is 0.5 + 0.5 * 0.4 = 0.7.
      gain *= 1.0f - blend + blend * v.source->rolloff().Gain(distance);
    }
    RenderVoice r;
    r.key = {v.source->InstanceId(), v.play};
    r.samples = bank.Get(*v.asset);
    r.startSeconds = v.time;
    r.pitch = v.pitch;
    r.loop = v.loop;
    r.advancing = v.advancing;
    r.gain = gain;
    out.push_back(std::move(r));
  }
  return out;
}

}  // namespace engine
