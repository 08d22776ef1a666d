#pragma once
// Plays the runtime's audio through the computer's sound device (SDL2):
// 48 kHz stereo float, rendered by an AudioRenderer from what the AudioMixer
// has sounding. Open it only for a run that goes in real time with a
// window; headless runs and tests keep the mixer's recording alone.
//
//   std::unique_ptr<SdlAudioOutput> sound = SdlAudioOutput::Open(runtime);  // nullptr: silent
//
// Threads: SDL calls the renderer from its own audio thread. The game stays
// on the main thread: at the end of each frame (an EndOfFrame hook, after
// the mixer has advanced) the output captures the mixer's voices there,
// then hands them to the renderer under SDL_LockAudioDevice, the lock SDL
// holds around its callback. An application pause reaches the renderer the
// same way, so nothing plays while the game is paused. The renderer is
// touched only under that lock; the clip samples it reads are immutable.
// Destroy the output before the runtime.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/audio_renderer.h"
#include "engine/audio/clip_sample_bank.h"
#include "engine/core/runtime.h"

namespace engine {

class SdlAudioOutput {
 public:
  // Samples per channel of one device buffer: about 21 ms at 48 kHz.
  static constexpr int kBufferFrames = 1024;

  // nullptr, with a warning, when no sound device opens (the game then runs
  // silent). SDL_AUDIODRIVER chooses the driver ("dummy" plays nowhere).
  static std::unique_ptr<SdlAudioOutput> Open(Runtime& runtime);
  ~SdlAudioOutput();
  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

  // The SDL driver in use, e.g. "pulseaudio", "alsa", "dummy".
  const std::string& driver() const { return driver_; }
  // Voices the renderer is playing or fading out (takes the lock).
  std::size_t activeVoices() const;

 private:
  explicit SdlAudioOutput(Runtime& runtime) : runtime_(runtime) {}
  static void Fill(void* self, std::uint8_t* stream, int bytes);
  void SubmitFrame();
  void SetPaused(bool paused);

  Runtime& runtime_;
  std::uint32_t device_ = 0;
  std::string driver_;
  Runtime::HookId frameHook_ = 0;
  Runtime::HookId pauseHook_ = 0;
  ClipSampleBank bank_;    // main thread
  AudioRenderer renderer_;  // under the device lock
};

}  // namespace engine
