#include "engine/window/sdl_audio_output.h"

#include <SDL2/SDL.h>

#include <span>
#include <vector>

#include "engine/audio/audio_capture.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/application.h"
#include "engine/core/log.h"

namespace engine {

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::Open(Runtime& runtime) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning("audio", "no sound: cannot start SDL audio ({})", SDL_GetError());
    return nullptr;
  }
  std::unique_ptr<SdlAudioOutput> output(new SdlAudioOutput(runtime));
  SDL_AudioSpec want{};
  want.freq = kAudioOutputRate;
  want.format = AUDIO_F32SYS;
  want.channels = kAudioOutputChannels;
  want.samples = kBufferFrames;
  want.callback = &SdlAudioOutput::Fill;
  want.userdata = output.get();
  SDL_AudioSpec have{};
  // No changes allowed: SDL converts to whatever the device plays.
  output->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (output->device_ == 0) {
    Log::Warning("audio", "no sound: cannot open a sound device ({})", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  const char* driver = SDL_GetCurrentAudioDriver();
  output->driver_ = driver ? driver : "";
  // The mixer first, so that its end-of-frame advance runs before the capture.
  runtime.Service<AudioMixer>();
  SdlAudioOutput* self = output.get();
  output->frameHook_ = runtime.AddHook(FramePhase::EndOfFrame, [self] { self->SubmitFrame(); });
  output->pauseHook_ = runtime.AddPauseHook([self](bool paused) { self->SetPaused(paused); });
  output->SetPaused(Application::IsPaused());
  SDL_PauseAudioDevice(output->device_, 0);
  Log::Info("audio", "sound through SDL's {} driver at {} Hz", output->driver_, have.freq);
  return output;
}

SdlAudioOutput::~SdlAudioOutput() {
  if (device_ == 0) return;  // never opened
  runtime_.RemoveHook(frameHook_);
  runtime_.RemoveHook(pauseHook_);
  // Closing waits for a callback in progress; none runs afterwards.
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOutput::Fill(void* self, std::uint8_t* stream, int bytes) {
  // SDL holds the device lock while it calls this.
  auto* output = static_cast<SdlAudioOutput*>(self);
  const std::size_t count = static_cast<std::size_t>(bytes) / sizeof(float);
  output->renderer_.Render(std::span<float>(reinterpret_cast<float*>(stream), count));
}

void SdlAudioOutput::SubmitFrame() {
  // Captured outside the lock: reading the scene and loading clips can take
  // a while, and the audio thread must not wait for it.
  const std::vector<RenderVoice> voices = CaptureVoices(runtime_.Service<AudioMixer>(), bank_);
  SDL_LockAudioDevice(device_);
  renderer_.Submit(voices);
  SDL_UnlockAudioDevice(device_);
}

void SdlAudioOutput::SetPaused(bool paused) {
  SDL_LockAudioDevice(device_);
  renderer_.SetPaused(paused);
  SDL_UnlockAudioDevice(device_);
}

std::size_t SdlAudioOutput::activeVoices() const {
  SDL_LockAudioDevice(device_);
  const std::size_t n = renderer_.activeVoices();
  SDL_UnlockAudioDevice(device_);
  return n;
}

}  // namespace engine
