/*
 * Keeps the lists of active sources and listeners, drives the sources' clocks and logs what they
 * do. The end-of-frame hook calls Advance, which steps each source; sources report back through
 * Record, which passes the event to the output and then to a bounded history. Voices builds a
 * fresh snapshot from the sources' private state on each call.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace engine {

AudioMixer::AudioMixer(Runtime& runtime) : runtime_(runtime) {
  hook_ = runtime_.AddHook(FramePhase::EndOfFrame, [this] {
    if (runtime_.IsInFrame()) Advance(Time::unscaledDeltaTime());
  });
}

AudioMixer::~AudioMixer() {
  // The hook's lambda captures this, so it must not outlive the mixer.
  runtime_.RemoveHook(hook_);
}

void AudioMixer::Register(AudioSource& source) {
  if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end()) {
    sources_.push_back(&source);
  }
}

void AudioMixer::Unregister(AudioSource& source) {
  std::erase(sources_, &source);
}

void AudioMixer::Register(const AudioListener& listener) {
  // Erasing first moves a listener that registers again to the back, where listener() looks: A, B,
  // then A again leaves B, A.
  std::erase(listeners_, &listener);
  listeners_.push_back(&listener);
}

void AudioMixer::Unregister(const AudioListener& listener) {
  std::erase(listeners_, &listener);
}

void AudioMixer::Advance(float seconds) {
  // Advance can reach the output's OnAudioEvent through Record, so that callback must not register
  // or unregister sources: it would invalidate this loop.
  for (AudioSource* source : sources_) {
    if (listenerPaused_ && !source->ignoreListenerPause()) continue;
    source->Advance(seconds);
  }
}

// Copies names and settings, so an event stays readable after its source is gone. The volume
// leaves out mute and the listener volume.
void AudioMixer::Record(AudioEventKind kind, const AudioSource& source, const AudioClipRef& clip,
                        float volumeScale) {
  AudioEvent event{kind,
                   clip ? clip->name : std::string(),
                   source.gameObject().name(),
                   source.InstanceId(),
                   source.volume() * volumeScale,
                   source.pitch(),
                   source.loop(),
                   source.mute(),
                   Time::unscaledTimeAsDouble(),
                   Time::frameCount()};
  // The output must see the event before the next line moves its strings away.
  if (output_) output_->OnAudioEvent(event);
  events_.push_back(std::move(event));
  if (events_.size() > kMaxEvents) events_.pop_front();
}

std::vector<AudioEvent> AudioMixer::EventsOf(AudioEventKind kind) const {
  std::vector<AudioEvent> out;
  for (const AudioEvent& e : events_) {
    if (e.kind == kind) out.push_back(e);
  }
  return out;
}

std::vector<AudioEvent> AudioMixer::EventsFor(const std::string& clip) const {
  std::vector<AudioEvent> out;
  for (const AudioEvent& e : events_) {
    if (e.clip == clip) out.push_back(e);
  }
  return out;
}

std::vector<AudioVoice> AudioMixer::Voices() const {
  std::vector<AudioVoice> out;
  for (const AudioSource* s : sources_) {
    const bool held = s->isPaused() || (listenerPaused_ && !s->ignoreListenerPause());
    // Muted and held voices stay in the list with audible at 0. AudioRenderer drops a voice that
    // is unlisted and faded out, and its place in the clip with it.
    const bool silent = s->mute() || held;
    auto audible = [&](float volume) { return silent ? 0.0f : volume * listenerVolume_; };
    // Both tests need playing_, which Play sets only when there is a clip, so clip() is not null
    // here.
    if (s->isPlaying() || s->isPaused()) {
      out.push_back({s, s->clip()->name, false, s->time(), s->volume(), audible(s->volume()),
                     s->clip(), s->mainPlay_, s->pitch(), s->loop(), !held});
    }
    for (const auto& shot : s->oneShots_) {
      // A source at 0.8 with a shot scaled by 0.5 gives v = 0.4; a listener volume of 0.5 then
      // makes audible 0.2.
      const float v = s->volume() * shot.volumeScale;
      out.push_back({s, shot.clip->name, true, shot.time, v, audible(v), shot.clip, shot.play,
                     s->pitch(), false, !held});
    }
  }
  return out;
}

void AudioMixer::SetListenerPaused(bool paused) {
  listenerPaused_ = paused;
}

void AudioMixer::SetListenerVolume(float volume) {
  listenerVolume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 1.0f;
}

}  // namespace engine
