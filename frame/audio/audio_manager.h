#pragma once
// The game's audio service: one music source with a cross-fade between
// tracks, one-shot sources used in turn, loop sources handed out one per
// clip, a source for pitched one-shots, and temporary sources that other
// components register so that they follow the sound switch. Every call reads
// the music and sound switches of the settings profile (GameSettings).
//
// One instance for the run: it survives scene loads, and a later copy
// destroys its own object.
//
//   if (auto* audio = AudioManager::Instance()) audio->PlayButtonSound();
//   AudioManager::Instance()->PlayMusicTrack(0);
//
// Missing clips and sources are ignored; no call reports an error.

#include <deque>
#include <functional>
#include <map>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/core/singleton.h"

namespace frame {

class AudioManager
    : public engine::SingletonComponent<AudioManager, engine::DuplicatePolicy::DestroyObject,
                                        true> {
 public:
  // Seconds of each half of a music cross-fade (down, then up).
  static constexpr float kMusicFadeSeconds = 0.5f;

  // Scene data, set before the component awakes.
  engine::Ref<engine::AudioSource> musicSource;
  std::vector<engine::AudioClipRef> musicSound;                // music tracks by index
  std::vector<engine::Ref<engine::AudioSource>> soundSources;  // one-shot sources
  std::vector<engine::Ref<engine::AudioSource>> loopSources;
  engine::Ref<engine::AudioSource> m_pitchSource;

  engine::AudioClipRef buttonSound;
  engine::AudioClipRef m_footStepSound;
  engine::AudioClipRef m_windSound;
  engine::AudioClipRef m_fallImpactSound;
  engine::AudioClipRef m_popupSound;
  engine::AudioClipRef m_coinCollectSound;
  engine::AudioClipRef m_eggCrackSound;
  engine::AudioClipRef m_divine;
  engine::AudioClipRef m_petUnlocked;
  engine::AudioClipRef m_jumpSound;
  engine::AudioClipRef m_congrats;
  engine::AudioClipRef m_luckySpin;
  engine::AudioClipRef m_notify;
  std::vector<engine::AudioClipRef> punchs;
  engine::AudioClipRef swing;
  engine::AudioClipRef treadMillSound;
  engine::AudioClipRef tsunamiSound;
  engine::AudioClipRef fireDamageSound;
  engine::AudioClipRef floorLavaSound;
  engine::AudioClipRef deadSound;
  engine::AudioClipRef m_upgradeSound;
  engine::AudioClipRef m_plateSound;

  // One-shot on the next one-shot source; the sources are used in turn, so a
  // burst of sounds overlaps instead of cutting each other off.
  virtual void PlaySound(const engine::AudioClipRef& clip, float volume);
  void PlayPitchedSound(const engine::AudioClipRef& clip, float pitch);
  void PlayPlateSound(float pitch) { PlayPitchedSound(m_plateSound, pitch); }

  // Cross-fades to clip when music is on and the clip differs; none stops
  // the music.
  void PlayMusic(const engine::AudioClipRef& clip);
  // Cross-fades to track i (-1: no music), then applies the switches.
  void PlayMusicTrack(int index);

  // One loop source per clip; a clip that already loops, or a request
  // without a free loop source, is ignored.
  void StartLoop(const engine::AudioClipRef& clip, float volume);
  void StopLoop(const engine::AudioClipRef& clip);
  void SetLoop(const engine::AudioClipRef& clip, bool on, float volume);
  bool IsLooping(const engine::AudioClipRef& clip) const { return activeLoops_.contains(clip); }

  // Plays or stops the music and the sound sources as the switches say.
  void ApplyAudioSettings();

  void RegisterTemporarySource(engine::AudioSource& source);
  void UnregisterTemporarySource(engine::AudioSource& source);

  void PlayButtonSound() { PlaySound(buttonSound, 1.0f); }
  void PlayPopupSound() { PlaySound(m_popupSound, 1.0f); }
  void PlayNotifySound() { PlaySound(m_notify, 1.0f); }
  void PlayFallImpactSound() { PlaySound(m_fallImpactSound, 1.0f); }
  void PlayCoinCollectSound() { PlaySound(m_coinCollectSound, 1.0f); }
  void PlaySwingSound() { PlaySound(swing, 1.0f); }
  void PlayPunchSound();
  void PlayEggCrackSound() { PlaySound(m_eggCrackSound, 1.0f); }
  void PlayPetUnlockedSound() { PlaySound(m_petUnlocked, 1.0f); }
  void PlayDivineSound() { PlaySound(m_divine, 1.0f); }
  void PlayJumpSound() { PlaySound(m_jumpSound, 1.0f); }
  void PlayCongratsSound() { PlaySound(m_congrats, 1.0f); }
  void PlayLuckySpinSound() { PlaySound(m_luckySpin, 1.0f); }
  void PlayUpgradeSound() { PlaySound(m_upgradeSound, 0.5f); }
  void PlayFireDamageSound() { PlaySound(fireDamageSound, 1.0f); }
  void PlayDeadSound() { PlaySound(deadSound, 1.0f); }
  void SetFootstepLoop(bool on) { SetLoop(m_footStepSound, on, 1.0f); }
  void SetWindLoop(bool on) { SetLoop(m_windSound, on, 2.0f); }
  void SetTreadmillLoop(bool on) { SetLoop(treadMillSound, on, 1.0f); }
  void SetFloorLavaLoop(bool on) { SetLoop(floorLavaSound, on, 1.0f); }
  void SetTsunamiLoop(bool on) { SetLoop(tsunamiSound, on, 1.0f); }

  void Start() override { ApplyAudioSettings(); }

 protected:
  void OnSingletonAwake() override;

 private:
  // Fades the music down, runs swap, and fades back to the music's own
  // volume. A change during a fade starts from where the fade was and still
  // returns to the full volume.
  void CrossFade(std::function<void()> swap);

  std::deque<engine::Ref<engine::AudioSource>> oneShotQueue_;
  std::deque<engine::Ref<engine::AudioSource>> loopQueue_;
  std::map<engine::AudioClipRef, engine::Ref<engine::AudioSource>> activeLoops_;
  std::vector<engine::Ref<engine::AudioSource>> m_temporalSources;
  float musicVolume_ = 1.0f;  // the music source's volume as set in the scene
};

}  // namespace frame
